// A part that turns after a head: its yaw approaches the head's yaw − 90°
// exponentially, the short way round (a trailer after its cab).
#pragma once

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace bw::engine {
class TemplateFields;
class Transform;
}  // namespace bw::engine

namespace bw {

class MoveRotateProxy : public engine::Component {
 public:
  // Brings an angle in degrees into [−180, 180].
  static float Wrap180(float angle);

  // Template fields: "head" (node path).
  void Load(const engine::TemplateFields& fields);
  void Start() override;
  void Update() override;

  engine::Transform* head = nullptr;
  float curAngleY = 0.0f;
  float endAngleY = 0.0f;
  float angleSpeed = 5.0f;
  float angleDir = 0.0f;
  engine::Vector3 curAngle;
};

}  // namespace bw
