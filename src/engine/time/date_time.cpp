/*
 * Converts between one signed count of microseconds from 1970-01-01 and calendar fields, and
 * writes and reads the fixed texts. DateTime derives its fields on demand with floor division, so
 * instants before 1970 still fall on the right day, while TimeSpan components truncate toward
 * zero. Clock readings and sums pass through FromUnixMicros, which clamps them to the supported
 * range. Parse checks only the layout and the 12-hour clock itself and leaves the remaining ranges
 * to FromCivil.
 */
#include "engine/time/date_time.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "engine/time/clock.h"

namespace bw::engine {

namespace {

// The day numbers are those DaysFromCivil gives for the first and the last supported date.
constexpr int64_t MinMicros = -719162 * TimeSpan::MicrosPerDay;            // 0001-01-01
constexpr int64_t MaxMicros = (2932896 + 1) * TimeSpan::MicrosPerDay - 1;  // 9999-12-31, last µs
constexpr int64_t DayRange = 2932896 + 719162 + 1;                         // days between the ends

// Rounds down where / truncates toward zero: FloorDiv(-1, 86400) is -1, not 0. `b` must not be
// zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Pads with zeros but never cuts: at width 2, 7 gives "07" and 123 gives "123". Callers pass
// values without a sign, since the zeros would land before a minus.
void AppendNumber(std::string& out, int64_t value, int width) {
  char buf[24];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  for (int pad = width - static_cast<int>(end - buf); pad > 0; --pad) out.push_back('0');
  out.append(buf, end);
}

// Reads between minDigits and maxDigits decimal digits at pos.
bool ReadNumber(std::string_view text, size_t& pos, size_t minDigits, size_t maxDigits, int32_t& value) {
  // Stops at maxDigits, so a surplus digit is left for the caller's next ReadChar to reject. On
  // failure `pos` and `value` keep their values.
  size_t end = pos;
  while (end < text.size() && end - pos < maxDigits && text[end] >= '0' && text[end] <= '9') ++end;
  if (end - pos < minDigits) return false;
  std::from_chars(text.data() + pos, text.data() + end, value);
  pos = end;
  return true;
}

bool ReadChar(std::string_view text, size_t& pos, char c) {
  if (pos >= text.size() || text[pos] != c) return false;
  ++pos;
  return true;
}

}  // namespace

bool IsLeapYear(int32_t year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int32_t DaysInMonth(int32_t year, int32_t month) {
  static constexpr int32_t days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

// A month outside 1 to 12 needs no test of its own: DaysInMonth gives 0 for it, and no day passes.
bool IsValidCivil(int32_t year, int32_t month, int32_t day) {
  return year >= 1 && year <= 9999 && day >= 1 && day <= DaysInMonth(year, month);
}

// Eras of 400 years repeat exactly; counting from March puts the leap day last.
int64_t DaysFromCivil(int32_t year, int32_t month, int32_t day) {
  // January and February count as months 10 and 11 of the year before; March is month 0.
  int64_t y = int64_t{year} - (month <= 2);
  int64_t era = FloorDiv(y, 400);
  int64_t yoe = y - era * 400;
  int64_t mp = (month + 9) % 12;
  // (153 * mp + 2) / 5 is the number of days before month mp: 0 for March, 31 for April, 61 for
  // May.
  int64_t doy = (153 * mp + 2) / 5 + day - 1;
  int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01. For
  // 2000-03-01, era is 5 and doe 0, giving 730485 - 719468 = 11017.
  return era * 146097 + doe - 719468;
}

CivilDate CivilFromDays(int64_t days) {
  int64_t z = days + 719468;
  int64_t era = FloorDiv(z, 146097);
  int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. On the last day of an era, doe 146096, this is
  // (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, a year too far.
  int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Inverts the month formula: doy 31 gives 157 / 153 = 1, April, and the next line then gives day
  // 1.
  int64_t mp = (5 * doy + 2) / 153;
  int32_t day = static_cast<int32_t>(doy - (153 * mp + 2) / 5 + 1);
  int32_t month = static_cast<int32_t>(mp < 10 ? mp + 3 : mp - 9);
  int32_t year = static_cast<int32_t>(yoe + era * 400 + (month <= 2));
  return {year, month, day};
}

int32_t TimeSpan::Hours() const { return static_cast<int32_t>(micros_ / (3600 * MicrosPerSecond) % 24); }
int32_t TimeSpan::Minutes() const { return static_cast<int32_t>(micros_ / (60 * MicrosPerSecond) % 60); }
int32_t TimeSpan::Seconds() const { return static_cast<int32_t>(micros_ / MicrosPerSecond % 60); }

std::string TimeSpan::ToClockText() const {
  std::string out;
  // The components share the span's sign, so each can drop it alone: -90 seconds gives "00:01:30".
  AppendNumber(out, std::abs(Hours()), 2);
  out.push_back(':');
  AppendNumber(out, std::abs(Minutes()), 2);
  out.push_back(':');
  AppendNumber(out, std::abs(Seconds()), 2);
  return out;
}

std::string TimeSpan::ToTotalHoursText() const {
  std::string out;
  AppendNumber(out, std::abs(Days()) * 24 + std::abs(Hours()), 1);
  out.push_back(':');
  AppendNumber(out, std::abs(Minutes()), 2);
  out.push_back(':');
  AppendNumber(out, std::abs(Seconds()), 2);
  return out;
}

DateTime DateTime::FromUnixMicros(int64_t micros) {
  return DateTime(std::clamp(micros, MinMicros, MaxMicros));
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  // Clamping before the multiplication keeps it from overflowing. The limit is wider than the
  // calendar on both sides, so out-of-range input still reaches FromUnixMicros out of range and
  // ends at the nearest end.
  constexpr int64_t limit = DayRange * 86400;
  return FromUnixMicros(std::clamp(seconds, -limit, limit) * TimeSpan::MicrosPerSecond);
}

std::optional<DateTime> DateTime::FromCivil(int32_t year, int32_t month, int32_t day, int32_t hour,
                                            int32_t minute, int32_t second) {
  if (!IsValidCivil(year, month, day)) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  int64_t seconds = DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
  return DateTime(seconds * TimeSpan::MicrosPerSecond);
}

DateTime DateTime::MinValue() { return DateTime(MinMicros); }
DateTime DateTime::MaxValue() { return DateTime(MaxMicros); }

DateTime DateTime::UtcNow() { return FromUnixMicros(Clock::Current().UtcNowMicros()); }
DateTime DateTime::LocalNow() { return FromUnixMicros(Clock::Current().LocalNowMicros()); }
DateTime DateTime::Today() { return LocalNow().Date(); }

CivilDate DateTime::Civil() const { return CivilFromDays(FloorDiv(micros_, TimeSpan::MicrosPerDay)); }

int64_t DateTime::SecondOfDay() const {
  // Both divisions must round down: one microsecond before 1970 gives -1 + 86400 = 86399, which
  // reads as 23:59:59.
  return FloorDiv(micros_, TimeSpan::MicrosPerSecond) - FloorDiv(micros_, TimeSpan::MicrosPerDay) * 86400;
}

int32_t DateTime::Hour() const { return static_cast<int32_t>(SecondOfDay() / 3600); }
int32_t DateTime::Minute() const { return static_cast<int32_t>(SecondOfDay() / 60 % 60); }
int32_t DateTime::Second() const { return static_cast<int32_t>(SecondOfDay() % 60); }

DateTime DateTime::Date() const {
  return DateTime(FloorDiv(micros_, TimeSpan::MicrosPerDay) * TimeSpan::MicrosPerDay);
}

DateTime DateTime::AddDays(int64_t days) const {
  // DayRange days lead from either end past the other, so the clamp changes no result and only
  // prevents overflow.
  return *this + TimeSpan(std::clamp(days, -DayRange, DayRange) * TimeSpan::MicrosPerDay);
}

DateTime DateTime::operator+(TimeSpan span) const {
  int64_t sum = 0;
  // A sum overflows only when both operands have the same sign, so the span's sign tells which end
  // was passed.
  if (__builtin_add_overflow(micros_, span.TotalMicros(), &sum))
    sum = span.TotalMicros() < 0 ? MinMicros : MaxMicros;
  return FromUnixMicros(sum);
}

// Fractions of a second are dropped, so Parse gives back the start of that second.
std::string DateTime::ToText() const {
  CivilDate date = Civil();
  int32_t hour = Hour();
  int32_t hour12 = hour % 12 == 0 ? 12 : hour % 12;
  std::string out;
  AppendNumber(out, date.month, 1);
  out.push_back('/');
  AppendNumber(out, date.day, 1);
  out.push_back('/');
  AppendNumber(out, date.year, 4);
  out.push_back(' ');
  AppendNumber(out, hour12, 1);
  out.push_back(':');
  AppendNumber(out, Minute(), 2);
  out.push_back(':');
  AppendNumber(out, Second(), 2);
  out += hour < 12 ? " AM" : " PM";
  return out;
}

std::string DateTime::ToStampText() const {
  CivilDate date = Civil();
  std::string out;
  AppendNumber(out, date.year, 4);
  AppendNumber(out, date.month, 2);
  AppendNumber(out, date.day, 2);
  out.push_back('-');
  AppendNumber(out, Hour(), 2);
  AppendNumber(out, Minute(), 2);
  AppendNumber(out, Second(), 2);
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  size_t pos = 0;
  int32_t month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
  // The order matters: each read moves `pos` for the next, and && stops at the first mismatch.
  bool ok =
      ReadNumber(text, pos, 1, 2, month) && ReadChar(text, pos, '/') && ReadNumber(text, pos, 1, 2, day) &&
      ReadChar(text, pos, '/') && ReadNumber(text, pos, 4, 4, year) && ReadChar(text, pos, ' ') &&
      ReadNumber(text, pos, 1, 2, hour) && ReadChar(text, pos, ':') && ReadNumber(text, pos, 2, 2, minute) &&
      ReadChar(text, pos, ':') && ReadNumber(text, pos, 2, 2, second) && ReadChar(text, pos, ' ');
  if (!ok || hour < 1 || hour > 12) return std::nullopt;
  // Takes the whole remainder, so text after AM or PM makes the parse fail.
  std::string_view marker = text.substr(pos);
  if (marker == "AM")
    hour %= 12;
  else if (marker == "PM")
    hour = hour % 12 + 12;
  else
    return std::nullopt;
  return FromCivil(year, month, day, hour, minute, second);
}

}  // namespace bw::engine
