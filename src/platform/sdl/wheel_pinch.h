// Mouse-wheel steps as a two-finger pinch around the pointer, for players
// without a touch screen: the game zooms on pinches only. A step spreads (away
// from the user) or closes the fingers for one frame; the fingers rest at
// their start distance between steps and lift after a short pause.
#pragma once

#include "engine/math/vector2.h"

namespace bw::platform {

class WheelPinch {
 public:
  // Finger ids far above any real touch's.
  static constexpr int kFingerA = 1000;
  static constexpr int kFingerB = 1001;
  static constexpr float kRestDistance = 200.0f;  // screen pixels between the fingers
  static constexpr float kSpreadPerStep = 0.2f;   // pixels wider per wheel step
  static constexpr int kLiftAfterFrames = 12;

  // Once per frame, after Input::BeginFrame: this frame's wheel steps (y) and
  // the pointer in screen pixels.
  void Step(float steps, engine::Vector2 pointer);
  bool active() const { return active_; }

 private:
  void Place(float distance, bool down);

  engine::Vector2 centre_;
  bool active_ = false;
  bool spread_ = false;   // the fingers are off their rest distance
  float pending_ = 0.0f;  // steps that arrived with the fingers going down
  int idleFrames_ = 0;
};

}  // namespace bw::platform
