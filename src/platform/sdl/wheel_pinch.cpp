#include "platform/sdl/wheel_pinch.h"

#include <algorithm>

#include "engine/input/input.h"

namespace bw::platform {

using engine::Input;
using engine::Vector2;

void WheelPinch::Place(float distance, bool down) {
  Vector2 a{centre_.x - distance * 0.5f, centre_.y}, b{centre_.x + distance * 0.5f, centre_.y};
  if (down) {
    Input::TouchDown(kFingerA, a);
    Input::TouchDown(kFingerB, b);
  } else {
    Input::TouchMove(kFingerA, a);
    Input::TouchMove(kFingerB, b);
  }
}

void WheelPinch::Step(float steps, Vector2 pointer) {
  if (!active_) {
    if (steps == 0.0f) return;
    // The fingers go down at rest first, so the pinch starts from their rest distance.
    centre_ = pointer;
    active_ = true;
    spread_ = false;
    idleFrames_ = 0;
    Place(kRestDistance, true);
    pending_ = steps;
    return;
  }
  steps += pending_;
  pending_ = 0.0f;
  if (steps != 0.0f) {
    // Closed no further than together: fingers that crossed would spread again.
    Place(std::max(kRestDistance + steps * kSpreadPerStep, 0.0f), false);
    spread_ = true;
    idleFrames_ = 0;
    return;
  }
  if (spread_) {
    Place(kRestDistance, false);
    spread_ = false;
    return;
  }
  if (++idleFrames_ >= kLiftAfterFrames) Lift();
}

void WheelPinch::Lift() {
  if (!active_) return;
  Vector2 a{centre_.x - kRestDistance * 0.5f, centre_.y}, b{centre_.x + kRestDistance * 0.5f, centre_.y};
  Input::TouchUp(kFingerA, a);
  Input::TouchUp(kFingerB, b);
  active_ = false;
}

}  // namespace bw::platform
