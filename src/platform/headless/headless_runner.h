// Runs the game without a window: fixed 1/60 s frames as fast as the CPU
// allows, on a manual wall clock that advances exactly with every frame.
#pragma once

#include <cstdint>

#include "engine/time/clock.h"

namespace bw::platform {

class HeadlessRunner {
 public:
  static constexpr int FramesPerSecond = 60;

  // Installs the manual clock, starting at the given UTC time.
  explicit HeadlessRunner(int64_t startUtcMicros);

  void RunFrame();
  void RunFrames(int64_t count);
  // Moves the wall clock without running frames (a jump of the device clock).
  void JumpClock(double seconds);
  int64_t frames() const { return frames_; }
  engine::ManualClock& clock() { return *clock_; }

 private:
  engine::ManualClock* clock_;
  int64_t frames_ = 0;
  int64_t frameMicrosRemainder_ = 0;
};

}  // namespace bw::platform
