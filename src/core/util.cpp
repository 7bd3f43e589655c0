/*
 * Implements the null-tolerant helpers that change one coordinate, one angle, the scale or the
 * active flag of a scene object, and the logged number parse. The per-axis setters pass a pointer
 * to a Vector3 member to one of two private functions, which read the whole vector, replace that
 * member and write the vector back, so the other two components keep their values.
 */
#include "core/util.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/text/number_text.h"

namespace bw {

namespace {

void SetPosition(engine::Transform* node, float engine::Vector3::*axis, float value) {
  if (!node) return;
  engine::Vector3 p = node->position();
  p.*axis = value;
  node->SetPosition(p);
}

void SetLocalAngle(engine::GameObject* go, float engine::Vector3::*axis, float angle) {
  if (!go) return;
  engine::Vector3 e = go->transform().localEulerAngles();
  e.*axis = angle;
  go->transform().SetLocalEulerAngles(e);
}

}  // namespace

bool Util::TryDoubleParse(std::string_view str, double& value) {
  if (engine::TryParseDouble(str, value)) return true;
  // Clears whatever the failed parse left, so a caller that ignores the result still works with 0.
  value = 0.0;
  engine::Debug::LogError(std::string(str) + " Error:not a decimal number");
  return false;
}

void Util::SetExpandActive(engine::GameObject* go, bool isActive) {
  // Calling this every frame with the same flag costs only the comparison.
  if (go && go->activeSelf() != isActive) go->SetActive(isActive);
}

void Util::SetPosX(engine::Transform* node, float value) { SetPosition(node, &engine::Vector3::x, value); }
void Util::SetPosY(engine::Transform* node, float value) { SetPosition(node, &engine::Vector3::y, value); }
void Util::SetPosZ(engine::Transform* node, float value) { SetPosition(node, &engine::Vector3::z, value); }

void Util::SetRotX(engine::GameObject* go, float angle) { SetLocalAngle(go, &engine::Vector3::x, angle); }
void Util::SetRotY(engine::GameObject* go, float angle) { SetLocalAngle(go, &engine::Vector3::y, angle); }
void Util::SetRotZ(engine::GameObject* go, float angle) { SetLocalAngle(go, &engine::Vector3::z, angle); }

void Util::SetScale(engine::Transform* node, float scale) {
  if (node) node->SetLocalScale({scale, scale, scale});
}

}  // namespace bw
