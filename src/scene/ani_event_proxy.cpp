#include "scene/ani_event_proxy.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"

namespace bw {

namespace {

// A listener may clear the callback while it runs (a factory torn down by the
// product it just spawned); the copy keeps the running one alive.
void Invoke(const std::function<void()>& callback) {
  if (!callback) return;
  auto running = callback;
  running();
}

}  // namespace

void AniEventProxy::ProcessActionEvent() { Invoke(process); }

void AniEventProxy::ProduceActionEvent() { Invoke(Produce); }

void AniEventProxy::RecycleAttack() {
  if (engine::Transform* parent = transform().parent())
    ObjectPool::Instance().Recycle(&parent->gameObject(), false, true);
}

void AniEventProxy::OnAnimationEvent(std::string_view name) {
  if (name == "ProcessActionEvent")
    ProcessActionEvent();
  else if (name == "ProduceActionEvent")
    ProduceActionEvent();
  else if (name == "RecycleAttack")
    RecycleAttack();
}

}  // namespace bw
