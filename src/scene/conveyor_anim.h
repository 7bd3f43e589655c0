// Scrolls the texture of a conveyor belt's shared material, for ever.
#pragma once

#include "engine/scene/component.h"

namespace bw::engine {
class MeshRenderer;
class TemplateFields;
}  // namespace bw::engine

namespace bw {

class ConveyorAnim : public engine::Component {
 public:
  float animSpeed = -2.5f;
  engine::MeshRenderer* meshRenderer = nullptr;
  // The texture offset; kept within one repeat so it never loses precision.
  float value = 0.0f;

  // Template field: "animSpeed".
  void Load(const engine::TemplateFields& fields);
  void Awake() override;
  void Update() override;
};

}  // namespace bw
