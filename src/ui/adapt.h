// Fits a UI node to the screen's shape once, when created: tablets (aspect
// above 0.7) and tall phones (0.5 and below) get their own scale and offset.
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace bw::engine {
class TemplateFields;
class Transform;
}  // namespace bw::engine

namespace bw {

class Adapt : public engine::Component {
 public:
  float ipadScale = 0.6f;
  float iphoneXScale = 0.9f;
  float baseScale = 1.0f;
  engine::Vector3 iphoneXOffsetPos;
  engine::Vector3 ipadOffsetPos;
  engine::Transform* trans = nullptr;

  void Awake() override;
  // Template fields, named as above.
  void Load(const engine::TemplateFields& fields);
};

}  // namespace bw
