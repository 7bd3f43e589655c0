// Mouse-wheel steps as a two-finger pinch around the pointer, for players
// without a touch screen: the game zooms on pinches only. A step spreads (away
// from the user) or closes the fingers for one frame; the fingers rest at
// their start distance between steps and lift after a short pause.
#pragma once

#include "engine/input/input.h"
#include "engine/math/vector2.h"

namespace bw::platform {

class WheelPinch {
 public:
  // Gesture fingers: the camera pinches with them, the UI never sees them press.
  static constexpr int kFingerA = engine::Input::GestureFingers;
  static constexpr int kFingerB = engine::Input::GestureFingers + 1;
  static constexpr float kRestDistance = 200.0f;  // screen pixels between the fingers
  // A notch should zoom by one size unit: seven of them cross the camera's
  // range (10 to 17), fine enough to pick a view and quick to cross. The
  // camera moves its size goal by 3 for every pixel the fingers are wider than
  // when they went down, on each frame they stay so, and a step holds its
  // spread for one frame: a third of a pixel a step. A trackpad's fractional
  // steps then zoom in proportion, frame by frame, so its scroll is smooth.
  static constexpr float kSpreadPerStep = 1.0f / 3.0f;  // pixels wider per wheel step
  static constexpr int kLiftAfterFrames = 12;

  // Once per frame, after Input::BeginFrame: this frame's wheel steps (y) and
  // the pointer in screen pixels.
  void Step(float steps, engine::Vector2 pointer);
  // Both fingers up where they rest.
  void Lift();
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
