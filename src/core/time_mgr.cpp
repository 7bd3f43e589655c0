/*
 * Runs two timers from the frame time, a one-second tick and a minute counter, and compares the
 * saved local date with today to find a new day. Init loads the saved values and must come before
 * Update. The tick asks for the countdown text, and that call is also what notices midnight during
 * play, saves today and sends the daily message.
 */
#include "core/time_mgr.h"

#include <algorithm>
#include <limits>

#include "core/core_hooks.h"
#include "core/local_save.h"
#include "core/send.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/scene/time.h"
#include "engine/text/number_text.h"

namespace bw {

using engine::DateTime;

namespace {

// Halves go to the even neighbour: 1,500,000 microseconds give 2 seconds, and 2,500,000 also give
// 2.
int64_t RoundedStamp(int64_t unixMicros, bool seconds) {
  double units = static_cast<double>(unixMicros) / (seconds ? 1e6 : 1e3);
  return static_cast<int64_t>(engine::RoundHalfEven(units));
}

}  // namespace

void TimeMgr::Init() {
  m_countMinute = LocalSave::GetInt(COUNT_MINUTE_KEY, 0);
  // Without a saved date yesterday stands in, so the interval is 1 and the first IsDayInterval
  // call announces a day.
  DateTime yesterday = DateTime::Today().AddDays(-1);
  std::string text = LocalSave::GetString(LAST_DATE_TIME, yesterday.ToText());
  std::optional<DateTime> saved = DateTime::Parse(text);
  // A damaged store: read it as the missing key it stands for.
  if (!saved)
    engine::Debug::LogWarning("TimeMgr: unreadable LAST_DATE_TIME \"" + text + "\", using yesterday");
  m_lastDateTime = saved.value_or(yesterday);
  m_dayInterval = DaysSinceLastDate();
}

void TimeMgr::Update() {
  float deltaTime = engine::Time::deltaTime();
  secondTime += deltaTime;
  if (secondTime >= 1.0f) {
    // The remainder is dropped on purpose: ticks are never caught up.
    secondTime = 0.0f;
    Send::SendMsg(SendType::RefreshSecondTime, {GetNexDayIntervalDes()});
  }
  // With no income the minute timer pauses and keeps its part-minute.
  if (CoreHooks::TotalIncome() == 0.0) return;
  countTime += deltaTime;
  if (countTime >= 60.0f) {
    countTime = 0.0f;
    // The count is raised and stored before the hook runs, so the hook finds the new value.
    SetCountMinute(m_countMinute + 1);
    if (CoreHooks::playMinute) CoreHooks::playMinute();
  }
}

int64_t TimeMgr::GetTimeStamp(bool bflag) const {
  return RoundedStamp(DateTime::UtcNow().UnixMicros(), bflag);
}

int64_t TimeMgr::GetTimeStamp(DateTime date, bool bflag) const {
  return RoundedStamp(date.UnixMicros(), bflag);
}

DateTime TimeMgr::TimeSpanToDateTime(int64_t span) const {
  DateTime date = DateTime::FromUnixSeconds(span);
  // A clamped date converts back to a different number of seconds, which reveals the clamp.
  if (date.UnixMicros() / engine::TimeSpan::MicrosPerSecond != span)
    engine::Debug::LogWarning("TimeMgr: time span " + engine::ToText(span) + " s is outside the calendar");
  return date;
}

std::string TimeMgr::GetTimeDesc() const { return DateTime::LocalNow().ToText(); }

std::string TimeMgr::GetNexDayIntervalDes() {
  // A pending interval from Init short-circuits the test, so this call announces nothing and shows
  // zeros until IsDayInterval is called elsewhere or SetDayInterval clears it.
  if (m_dayInterval >= 1 || IsDayInterval()) return "00:00:00";
  // With today stored, a local time of 22:30:00 gives "01:30:00".
  return (m_lastDateTime.AddDays(1) - DateTime::LocalNow()).ToClockText();
}

bool TimeMgr::IsDayInterval() {
  m_dayInterval = DaysSinceLastDate();
  // A clock set back gives zero or a negative interval, and the stored day stays as it is.
  if (m_dayInterval < 1) return false;
  Send::SendMsg(SendType::RefreshDaily);
  SetLastDateTime(DateTime::Today());
  m_dayInterval = 0;
  return true;
}

void TimeMgr::SetCountMinute(int32_t value) {
  m_countMinute = value;
  LocalSave::SetInt(COUNT_MINUTE_KEY, m_countMinute);
}

void TimeMgr::SetLastDateTime(DateTime value) {
  m_lastDateTime = value;
  LocalSave::SetString(LAST_DATE_TIME, m_lastDateTime.ToText());
}

// Whole days of the span, truncated toward zero. Both ends are local wall-clock
// values, so a short or long day at a clock change counts as one day.
int32_t TimeMgr::DaysSinceLastDate() const {
  int64_t days = (DateTime::Today() - m_lastDateTime).Days();
  return static_cast<int32_t>(
      std::clamp<int64_t>(days, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace bw
