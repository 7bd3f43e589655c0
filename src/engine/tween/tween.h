// A handle to one running tween. Handles are plain values: copying one does
// not copy the tween, and every call is safe on a tween that completed or was
// killed (it then does nothing), or on a default-constructed handle.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/tween/ease.h"

namespace bw::engine {

class GameObject;
class TweenSystem;

class Tween {
 public:
  Tween() = default;

  // Running, delayed or not yet stepped; false once completed or killed.
  bool IsActive() const;
  // Stops the tween where it is, without its completion callback.
  void Kill() const;

  Tween& SetEase(Ease ease);
  // Seconds before the tween starts; its start value is read when it starts.
  // Setters below that change the start have effect until the tween's first step.
  Tween& SetDelay(float seconds);
  // Runs on unscaled time, unaffected by the time scale.
  Tween& SetUpdate(bool unscaledTime);
  // The target is an offset added to the start value (for rotations: degrees
  // added to the start Euler angles, whole turns included). Not for look-at
  // and path tweens.
  Tween& SetRelative(bool relative = true);
  // Binds the tween to an object: Kill(object) kills it, and so does the
  // object's destruction. Transform and colour tweens are bound to their own
  // object already; float tweens need this when their setter touches an object.
  Tween& SetTarget(GameObject& target);
  // Called once, after the final value is applied; never for a killed tween.
  Tween& OnComplete(std::function<void()> action);

  bool operator==(const Tween&) const = default;

 private:
  friend class TweenSystem;
  Tween(TweenSystem* system, uint32_t slot, uint32_t generation)
      : system_(system), slot_(slot), generation_(generation) {}

  TweenSystem* system_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace bw::engine
