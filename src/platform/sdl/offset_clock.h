// The device clock of a windowed run: the system time plus the jumps the
// console's `clock +S` asked for.
#pragma once

#include <cstdint>

#include "engine/time/clock.h"

namespace bw::platform {

class OffsetClock : public engine::Clock {
 public:
  int64_t UtcNowMicros() const override { return system_.UtcNowMicros() + offsetMicros_; }
  int32_t LocalOffsetSeconds(int64_t utcSeconds) const override {
    return system_.LocalOffsetSeconds(utcSeconds);
  }
  void AdvanceSeconds(double seconds) { offsetMicros_ += static_cast<int64_t>(seconds * 1e6); }

 private:
  engine::SystemClock system_;
  int64_t offsetMicros_ = 0;
};

}  // namespace bw::platform
