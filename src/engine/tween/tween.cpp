/*
 * Implements the handle side of a tween: each call looks its record up through TweenSystem::Find
 * and has no effect when the handle no longer names a live one, so chained setters need no check
 * by the caller.
 */
#include "engine/tween/tween.h"

#include <utility>

#include "engine/tween/tween_system.h"

namespace bw::engine {

bool Tween::IsActive() const { return TweenSystem::Find(*this) != nullptr; }

void Tween::Kill() const {
  if (TweenSystem::Find(*this)) system_->Release(slot_);
}

Tween& Tween::SetEase(Ease ease) {
  if (auto* r = TweenSystem::Find(*this)) r->ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  // A delay of -2 becomes 0; NaN fails the comparison and becomes 0 too.
  if (auto* r = TweenSystem::Find(*this)) r->delay = seconds > 0.0f ? seconds : 0.0f;
  return *this;
}

Tween& Tween::SetUpdate(bool unscaledTime) {
  if (auto* r = TweenSystem::Find(*this)) r->unscaled = unscaledTime;
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto* r = TweenSystem::Find(*this)) r->relative = relative;
  return *this;
}

Tween& Tween::SetTarget(GameObject& target) {
  if (auto* r = TweenSystem::Find(*this)) r->target = &target;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
  if (auto* r = TweenSystem::Find(*this)) r->onComplete = std::move(action);
  return *this;
}

}  // namespace bw::engine
