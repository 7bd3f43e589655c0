// SDL's input events into the engine's input model: the mouse is the primary
// pointer (buttons 0-2), touch screens and touch pads give touches, the wheel
// gives scroll steps and a pinch, and keys their key codes. Positions become
// logical screen pixels from the bottom-left corner through the letterbox.
#pragma once

#include <cstdint>

#include "engine/math/vector2.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/wheel_pinch.h"

union SDL_Event;

namespace bw::platform {

class SdlInput {
 public:
  static constexpr int kMaxFingers = 10;

  // How window units map to the logical screen right now.
  void SetView(const Letterbox& box, float pixelScale, int windowWidth, int windowHeight, int drawableHeight,
               int logicalWidth, int logicalHeight);
  // Before the frame's events. A scripted frame's pointer and touches are the
  // console's: the mouse, wheel and touch events are dropped, and on the first
  // such frame whatever the player held is let go unseen, so neither side
  // sees the other's presses, moves or releases.
  void BeginFrame(bool scripted = false);
  void Handle(const SDL_Event& event);
  // After the frame's events: the wheel's pinch.
  void EndEvents();
  // Focus lost: nothing stays held.
  void Reset();

  engine::Vector2 ToLogical(float windowX, float windowY) const;

 private:
  int FingerSlot(int64_t sdlFinger, bool create);
  // The player's buttons, fingers and wheel pinch released; the caller's BeginFrame hides the release.
  void LetGo();

  Letterbox box_;
  float pixelScale_ = 1.0f;
  int windowWidth_ = 1, windowHeight_ = 1, drawableHeight_ = 1;
  int logicalWidth_ = 1, logicalHeight_ = 1;
  float wheelSteps_ = 0.0f;
  WheelPinch pinch_;
  int64_t fingers_[kMaxFingers] = {};
  bool fingerUsed_[kMaxFingers] = {};
  bool scripted_ = false;
};

}  // namespace bw::platform
