// The device clock of a windowed run: the system time plus the jumps the
// console's `clock +S` asked for, read once per turn of the frame loop, so a
// frame (and the console lines before it) sees one time throughout, the time
// its recording holds.
#pragma once

#include <cstdint>

#include "engine/time/clock.h"

namespace bw::platform {

class OffsetClock : public engine::Clock {
 public:
  OffsetClock() { Latch(); }
  int64_t UtcNowMicros() const override { return now_; }
  int32_t LocalOffsetSeconds(int64_t utcSeconds) const override {
    return system_.LocalOffsetSeconds(utcSeconds);
  }
  void Latch() { now_ = system_.UtcNowMicros() + offsetMicros_; }
  void AdvanceSeconds(double seconds) {
    const auto micros = static_cast<int64_t>(seconds * 1e6);
    offsetMicros_ += micros;
    now_ += micros;
  }

 private:
  engine::SystemClock system_;
  int64_t offsetMicros_ = 0;
  int64_t now_ = 0;
};

}  // namespace bw::platform
