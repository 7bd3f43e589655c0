/*
 * Adds speed times the frame time to angles first read in Start, so a speed of 90 turns 45 degrees
 * in half a second.
 */
#include "scene/rotate_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw {

void RotateProxy::Load(const engine::TemplateFields& fields) { speed = fields.GetVector3("speed", speed); }

void RotateProxy::Start() { euler_ = transform().localEulerAngles(); }

void RotateProxy::Update() {
  euler_ += speed * engine::Time::deltaTime();
  transform().SetLocalEulerAngles(euler_);
}

}  // namespace bw
