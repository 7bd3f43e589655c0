// The game's tween calls: shorthands for the tween system of the current scene.
#pragma once

#include <utility>

#include "engine/tween/tween_system.h"

namespace bw::engine::Tweens {

// Lets game code start and kill tweens without holding a system: each function passes its
// arguments to TweenSystem::Main() and returns the result. The first call of any of them creates
// that system, and later calls share it. A returned handle can be chained with setters such as
// SetDelay or dropped, as the system keeps the tween running by itself.
inline Tween Move(Transform& transform, Vector3 target, float duration) {
  return TweenSystem::Main().Move(transform, target, duration);
}
inline Tween LocalMove(Transform& transform, Vector3 target, float duration) {
  return TweenSystem::Main().LocalMove(transform, target, duration);
}
inline Tween Rotate(Transform& transform, Vector3 euler, float duration, RotateMode mode = RotateMode::Fast) {
  return TweenSystem::Main().Rotate(transform, euler, duration, mode);
}
inline Tween LocalRotate(Transform& transform, Vector3 euler, float duration,
                         RotateMode mode = RotateMode::Fast) {
  return TweenSystem::Main().LocalRotate(transform, euler, duration, mode);
}
inline Tween LookAt(Transform& transform, Vector3 worldPoint, float duration) {
  return TweenSystem::Main().LookAt(transform, worldPoint, duration);
}
inline Tween Scale(Transform& transform, Vector3 target, float duration) {
  return TweenSystem::Main().Scale(transform, target, duration);
}
inline Tween Scale(Transform& transform, float uniform, float duration) {
  return TweenSystem::Main().Scale(transform, uniform, duration);
}
// The functions are moved along, not copied again. If either is empty, an error is logged and the
// handle is inert.
inline Tween To(std::function<float()> getter, std::function<void(float)> setter, float target,
                float duration) {
  return TweenSystem::Main().To(std::move(getter), std::move(setter), target, duration);
}
inline Tween Fade(IColorTarget& target, float alpha, float duration) {
  return TweenSystem::Main().Fade(target, alpha, duration);
}
// The points are copied during the call, so a temporary array will do.
inline Tween Path(Transform& transform, std::span<const Vector3> points, float duration,
                  PathOptions options = {}) {
  return TweenSystem::Main().Path(transform, points, duration, options);
}
// Matches the object driven by a tween as well as one bound through SetTarget.
inline int Kill(const GameObject& target) { return TweenSystem::Main().Kill(target); }
inline int Kill(const Transform& transform) { return TweenSystem::Main().Kill(transform); }

}  // namespace bw::engine::Tweens
