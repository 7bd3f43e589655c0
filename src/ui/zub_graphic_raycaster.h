// The UI hit test of a canvas, seen through TargetCamera when one is set.
#pragma once

#include "engine/ui/graphic_raycaster.h"

namespace bw::engine {
class TemplateFields;
}

namespace bw {

class ZubGraphicRaycaster : public engine::GraphicRaycaster {
 public:
  engine::Camera* TargetCamera = nullptr;

  // TargetCamera while it is active, else the canvas's own view.
  engine::Camera* eventCamera() const override;
  // Template field: "TargetCamera" (node path of a camera).
  void Load(const engine::TemplateFields& fields);
};

}  // namespace bw
