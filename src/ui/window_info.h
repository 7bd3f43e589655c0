// A window's settings, written on its template's root: layer, open and close
// animation, background mask, close-on-empty-area and exclusivity group.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "ui/window_type.h"

namespace bw::engine {
class TemplateFields;
}

namespace bw {

class WindowInfo : public engine::Component {
 public:
  WindowType windowType = WindowType::Normal;
  OpenAnimType openAnimType = OpenAnimType::None;
  OpenAnimType closeAnimType = OpenAnimType::None;
  float animTime = 0.3f;
  bool closeOnEmpty = false;
  bool mask = false;
  engine::Vector3 defaultPos;
  engine::Vector3 openPos;
  int32_t group = 0;  // 0: in no group

  // Template fields, named as above; the enumerations by name ("Modal", "Scale").
  void Load(const engine::TemplateFields& fields);
};

}  // namespace bw
