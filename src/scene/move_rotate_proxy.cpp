/*
 * Samples the head's yaw in Update and turns this node by a share of the remaining angle, with
 * yaws kept in Wrap180's range.
 */
#include "scene/move_rotate_proxy.h"

#include <cmath>

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw {

// A single turn is added or removed, so inputs must lie within [−540, 540].
float MoveRotateProxy::Wrap180(float angle) {
  if (angle > 180.0f) return angle - 360.0f;
  if (angle < -180.0f) return angle + 360.0f;
  return angle;
}

void MoveRotateProxy::Load(const engine::TemplateFields& fields) {
  if (engine::GameObject* go = fields.GetObjectRef("head")) head = &go->transform();
}

void MoveRotateProxy::Start() {
  curAngleY = endAngleY = Wrap180(transform().eulerAngles().y);
  angleSpeed = 3.0f;
}

void MoveRotateProxy::Update() {
  if (!head) return;
  endAngleY = Wrap180(head->eulerAngles().y - 90.0f);
  if (curAngleY == endAngleY) return;
  float target = endAngleY;
  // Picks the short way: from 170 to -170 the difference is -340, so the target becomes 190 and
  // the turn 20 degrees.
  if (std::fabs(target - curAngleY) > 180.0f) target += curAngleY < 0.0f ? -360.0f : 360.0f;
  angleDir = target - curAngleY;
  curAngleY = Wrap180(curAngleY + angleDir * angleSpeed * engine::Time::deltaTime());
  curAngle = {0.0f, curAngleY, 0.0f};
  transform().SetEulerAngles(curAngle);
}

}  // namespace bw
