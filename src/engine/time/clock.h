// Wall clock: UTC and local time. The desktop uses the system clock; headless
// runs and tests install a manual clock that only moves when told to.
#pragma once

#include <cstdint>
#include <memory>

namespace bw::engine {

class Clock {
 public:
  virtual ~Clock() = default;
  // Microseconds since the Unix epoch, UTC.
  virtual int64_t UtcNowMicros() const = 0;
  // Local time minus UTC, in seconds, at the given UTC instant.
  virtual int32_t LocalOffsetSeconds(int64_t utcSeconds) const = 0;

  int64_t LocalNowMicros() const {
    int64_t utc = UtcNowMicros();
    return utc + int64_t{LocalOffsetSeconds(utc / 1000000)} * 1000000;
  }
  double UtcNowSeconds() const { return static_cast<double>(UtcNowMicros()) / 1e6; }

  static Clock& Current();
  static void Install(std::unique_ptr<Clock> clock);
};

class SystemClock : public Clock {
 public:
  int64_t UtcNowMicros() const override;
  int32_t LocalOffsetSeconds(int64_t utcSeconds) const override;
};

class ManualClock : public Clock {
 public:
  explicit ManualClock(int64_t utcMicros = 0, int32_t localOffsetSeconds = 0)
      : now_(utcMicros), offset_(localOffsetSeconds) {}
  int64_t UtcNowMicros() const override { return now_; }
  int32_t LocalOffsetSeconds(int64_t) const override { return offset_; }
  void SetUtcMicros(int64_t micros) { now_ = micros; }
  void AdvanceMicros(int64_t micros) { now_ += micros; }
  void AdvanceSeconds(double seconds) { now_ += static_cast<int64_t>(seconds * 1e6); }
  void SetLocalOffsetSeconds(int32_t offset) { offset_ = offset; }

 private:
  int64_t now_;
  int32_t offset_;
};

}  // namespace bw::engine
