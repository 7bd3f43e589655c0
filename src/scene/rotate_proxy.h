// Turns its node at a steady rate about its local axes (fans, wheels, signs).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace bw::engine {
class TemplateFields;
}

namespace bw {

class RotateProxy : public engine::Component {
 public:
  // Template fields: "speed" ([x, y, z] degrees per second).
  void Load(const engine::TemplateFields& fields);
  void Start() override;
  void Update() override;

  engine::Vector3 speed;

 private:
  // Kept here rather than read back, so angles past 90 about x never fold.
  engine::Vector3 euler_;
};

}  // namespace bw
