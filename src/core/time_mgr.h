// The game clock: Unix time stamps for everything persisted, a once-a-second
// tick with the countdown to the next day, minutes of play for the play-time
// missions, and the new-day announcement. Advanced by the frame loop only
// while the game runs.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"
#include "engine/time/date_time.h"

namespace bw {

class TimeMgr : public Singleton<TimeMgr> {
 public:
  static constexpr const char* COUNT_MINUTE_KEY = "CountMinute";
  static constexpr const char* LAST_DATE_TIME = "LAST_DATE_TIME";

  void Init();
  // Back to before the first frame: the next one ticks at once.
  void Clear() {
    secondTime = 1.0f;
    countTime = 0.0f;
  }
  // One frame of play, by the frame's (scaled) time.
  void Update();

  // Now (UTC) in seconds when bflag, else milliseconds, rounded halves to even.
  int64_t GetTimeStamp(bool bflag) const;
  // The same for a given date-time, read as it is (no zone conversion).
  int64_t GetTimeStamp(engine::DateTime date, bool bflag) const;
  // 1970-01-01 00:00:00 plus span seconds (clamped to the calendar's range, logged).
  engine::DateTime TimeSpanToDateTime(int64_t span) const;
  // The current local date-time as "M/d/yyyy h:mm:ss AM".
  std::string GetTimeDesc() const;
  // "hh:mm:ss" to the next day, or "00:00:00" once a day has passed.
  std::string GetNexDayIntervalDes();
  // Announces a new calendar day and moves the stored day to today; true when it did.
  bool IsDayInterval();

  int32_t CountMinute() const { return m_countMinute; }
  void SetCountMinute(int32_t value);
  engine::DateTime LastDateTime() const { return m_lastDateTime; }
  void SetLastDateTime(engine::DateTime value);
  int32_t DayInterval() const { return m_dayInterval; }
  void SetDayInterval(int32_t value) { m_dayInterval = value; }

 private:
  friend class Singleton<TimeMgr>;
  TimeMgr() = default;

  int32_t DaysSinceLastDate() const;

  int32_t m_countMinute = 0;
  engine::DateTime m_lastDateTime;
  int32_t m_dayInterval = 0;
  float secondTime = 1.0f;
  float countTime = 0.0f;
};

}  // namespace bw
