// Calendar dates and wall-clock date-times on the proleptic Gregorian calendar,
// and their fixed "en-US" texts. A DateTime carries no time zone: local and
// UTC values are told apart only by where they came from.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace bw::engine {

struct CivilDate {
  int32_t year = 1970;
  int32_t month = 1;
  int32_t day = 1;
};

bool IsLeapYear(int32_t year);
int32_t DaysInMonth(int32_t year, int32_t month);
bool IsValidCivil(int32_t year, int32_t month, int32_t day);
// Days from 1970-01-01 to the date (negative before it); the date need not be valid.
int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day);
CivilDate CivilFromDays(int64_t days);

class TimeSpan {
 public:
  static constexpr int64_t MicrosPerSecond = 1000000;
  static constexpr int64_t MicrosPerDay = 86400 * MicrosPerSecond;

  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t micros) : micros_(micros) {}
  static constexpr TimeSpan FromSeconds(int64_t seconds) { return TimeSpan(seconds * MicrosPerSecond); }

  constexpr int64_t TotalMicros() const { return micros_; }
  double TotalSeconds() const { return static_cast<double>(micros_) / MicrosPerSecond; }
  // Components truncate toward zero, so each carries the span's sign.
  int64_t Days() const { return micros_ / MicrosPerDay; }
  int32_t Hours() const;
  int32_t Minutes() const;
  int32_t Seconds() const;
  // "hh:mm:ss" of the hours, minutes and seconds components, without sign or whole days.
  std::string ToClockText() const;
  // "H:mm:ss" with the whole hours of the span (days included, no leading
  // zero): 0:04:59, 26:00:00. Without sign.
  std::string ToTotalHoursText() const;

  constexpr auto operator<=>(const TimeSpan&) const = default;

 private:
  int64_t micros_ = 0;
};

class DateTime {
 public:
  // 1970-01-01 00:00:00.
  constexpr DateTime() = default;

  // Values outside MinValue..MaxValue are clamped to the nearest end.
  static DateTime FromUnixMicros(int64_t micros);
  static DateTime FromUnixSeconds(int64_t seconds);
  // Nothing for a date or time of day that does not exist.
  static std::optional<DateTime> FromCivil(int32_t year, int32_t month, int32_t day, int32_t hour = 0,
                                           int32_t minute = 0, int32_t second = 0);
  static DateTime MinValue();  // 0001-01-01 00:00:00
  static DateTime MaxValue();  // 9999-12-31 23:59:59.999999

  // From Clock::Current().
  static DateTime UtcNow();
  static DateTime LocalNow();
  // The local date at midnight.
  static DateTime Today();

  // Microseconds from 1970-01-01 00:00:00 of the same calendar.
  int64_t UnixMicros() const { return micros_; }
  CivilDate Civil() const;
  int32_t Year() const { return Civil().year; }
  int32_t Month() const { return Civil().month; }
  int32_t Day() const { return Civil().day; }
  int32_t Hour() const;
  int32_t Minute() const;
  int32_t Second() const;
  // The same date at midnight.
  DateTime Date() const;
  DateTime AddDays(int64_t days) const;

  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan(-span.TotalMicros()); }
  TimeSpan operator-(DateTime other) const { return TimeSpan(micros_ - other.micros_); }
  constexpr auto operator<=>(const DateTime&) const = default;

  // The "en-US" general date text "M/d/yyyy h:mm:ss AM", e.g. "12/23/2026 12:00:00 AM".
  std::string ToText() const;
  // Reads exactly the text ToText writes; nothing for anything else.
  static std::optional<DateTime> Parse(std::string_view text);
  // "yyyyMMdd-HHmmss", sortable, for file names.
  std::string ToStampText() const;

 private:
  constexpr explicit DateTime(int64_t micros) : micros_(micros) {}
  int64_t SecondOfDay() const;

  int64_t micros_ = 0;
};

}  // namespace bw::engine
