/*
 * Keeps one process-wide clock, a SystemClock until another is installed, and reads UTC time and
 * the local offset from the system.
 */
#include "engine/time/clock.h"

#include <chrono>
#include <ctime>

namespace bw::engine {

namespace {

std::unique_ptr<Clock>& Slot() {
  static auto* slot = new std::unique_ptr<Clock>(std::make_unique<SystemClock>());
  return *slot;
}

}  // namespace

Clock& Clock::Current() { return *Slot(); }

void Clock::Install(std::unique_ptr<Clock> clock) {
  // A null clock is ignored. Replacing destroys the previous clock, so references obtained from
  // Current() before this must not be kept.
  if (clock) Slot() = std::move(clock);
}

int64_t SystemClock::UtcNowMicros() const {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemClock::LocalOffsetSeconds(int64_t utcSeconds) const {
  std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // A failed conversion counts as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int32_t>(local.tm_gmtoff);
}

}  // namespace bw::engine
