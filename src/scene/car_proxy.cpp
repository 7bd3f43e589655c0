#include "scene/car_proxy.h"

#include "engine/log/debug.h"
#include "engine/math/quaternion.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw {

namespace {

constexpr float kTurnRate = 5.0f;
constexpr float kReachDistance = 0.1f;

}  // namespace

void CarProxy::Load(const engine::TemplateFields& fields) { speed = fields.GetFloat("speed", speed); }

void CarProxy::StartMove() {
  currentNodeIndex = 0;
  isMove = true;
  if (path.size() < 2) {
    // A route of one node or none leads nowhere: the truck leaves at once
    // rather than stand in the loading bay for ever.
    engine::Debug::LogError("CarProxy: the truck's route needs at least two nodes");
    Reach();
  }
}

void CarProxy::Update() {
  if (!isMove || path.size() < 2 || currentNodeIndex + 1 >= path.size()) return;
  engine::Transform& t = transform();
  float dt = engine::Time::deltaTime();
  engine::Vector3 target = path[currentNodeIndex + 1]->position();
  engine::Vector3 toward = target - t.position();
  if (toward.sqrMagnitude() > 1e-8f)
    t.SetRotation(
        engine::Quaternion::Slerp(t.rotation(), engine::Quaternion::LookRotation(toward), dt * kTurnRate));
  t.SetPosition(engine::Vector3::MoveTowards(t.position(), target, speed * dt));
  if (engine::Vector3::Distance(t.position(), target) >= kReachDistance) return;
  currentNodeIndex += 1;
  if (currentNodeIndex >= path.size() - 1) Reach();
}

void CarProxy::Reach() {
  isMove = false;
  currentNodeIndex = path.empty() ? 0 : path.size() - 1;
  // The handler returns the truck to the pool and unbinds itself: call a copy.
  if (std::function<void()> reach = onReach) reach();
}

}  // namespace bw
