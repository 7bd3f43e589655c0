/*
 * Tests the calendar arithmetic, DateTime with its text form, and TimeSpan with its two clock
 * texts. Moments are counted in microseconds from 1 January 1970, so dates before then are
 * negative and need care with rounding. ToText and Parse must agree with each other because the
 * text is what gets read back, and results outside years 1 to 9999 are clamped to the end values.
 */
#include "engine/time/date_time.h"

#include <gtest/gtest.h>

#include <clocale>
#include <limits>

using namespace bw::engine;

namespace {

// value() throws on an impossible date, so a mistyped test date fails the test instead of passing
// as some other day.
DateTime At(int32_t y, int32_t mo, int32_t d, int32_t h = 0, int32_t mi = 0, int32_t s = 0) {
  return DateTime::FromCivil(y, mo, d, h, mi, s).value();
}

TEST(DateTimeTest, CivilDaysRoundTripOverTheWholeCalendar) {
  EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
  EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
  EXPECT_EQ(DaysFromCivil(1, 1, 1), -719162);
  EXPECT_EQ(DaysFromCivil(9999, 12, 31), 2932896);
  EXPECT_EQ(DaysFromCivil(2026, 12, 23), 1797984000 / 86400);
  // Runs from the first calendar day to the last in steps of 997 days, about 3,660 samples instead
  // of 3.6 million. The asserts stop at the first bad day.
  for (int64_t days = -719162; days <= 2932896; days += 997) {
    CivilDate date = CivilFromDays(days);
    ASSERT_TRUE(IsValidCivil(date.year, date.month, date.day)) << days;
    ASSERT_EQ(DaysFromCivil(date.year, date.month, date.day), days);
  }
  EXPECT_TRUE(IsValidCivil(2024, 2, 29));
  EXPECT_TRUE(IsValidCivil(2000, 2, 29));
  // 2100 divides by 100 but not by 400, so it is no leap year; 2000 divides by 400 and is one.
  EXPECT_FALSE(IsValidCivil(2100, 2, 29));
  EXPECT_FALSE(IsValidCivil(2026, 4, 31));
  EXPECT_FALSE(IsValidCivil(2026, 13, 1));
  EXPECT_FALSE(IsValidCivil(0, 1, 1));
}

TEST(DateTimeTest, WritesTheEnUsGeneralDateText) {
  // On the 12-hour clock, hour 0 is written as 12 AM, hour 12 as 12 PM and hour 13 as 1 PM. Month,
  // day and hour carry no leading zero, but the year has four digits.
  const std::pair<DateTime, const char*> cases[] = {
      {At(2026, 12, 23), "12/23/2026 12:00:00 AM"},
      {At(2026, 12, 23, 0, 0, 1), "12/23/2026 12:00:01 AM"},
      {At(2026, 1, 2, 12, 0, 0), "1/2/2026 12:00:00 PM"},
      {At(2026, 7, 4, 13, 5, 9), "7/4/2026 1:05:09 PM"},
      {At(2026, 7, 4, 11, 59, 59), "7/4/2026 11:59:59 AM"},
      {At(2026, 7, 4, 23, 59, 59), "7/4/2026 11:59:59 PM"},
      {DateTime::FromUnixSeconds(-1), "12/31/1969 11:59:59 PM"},
      {DateTime::MinValue(), "1/1/0001 12:00:00 AM"},
      {DateTime::MaxValue(), "12/31/9999 11:59:59 PM"},
  };
  for (const auto& [date, text] : cases) {
    EXPECT_EQ(date.ToText(), text);
    // The text keeps whole seconds.
    EXPECT_EQ(DateTime::Parse(text), DateTime::FromUnixSeconds(date.UnixMicros() / 1000000)) << text;
  }
}

TEST(DateTimeTest, TextIsTheSameUnderAnyLocale) {
  // The locale applies to the whole process and may not be installed. The checks below are
  // EXPECTs, so a failed one still reaches the line that sets "C" again.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  EXPECT_EQ(At(2026, 12, 23, 15, 4, 5).ToText(), "12/23/2026 3:04:05 PM");
  EXPECT_EQ(DateTime::Parse("12/23/2026 3:04:05 PM"), At(2026, 12, 23, 15, 4, 5));
  std::setlocale(LC_ALL, "C");
}

TEST(DateTimeTest, ParseRejectsAnythingElse) {
  EXPECT_EQ(DateTime::Parse("01/02/2026 01:02:03 pm"), std::nullopt);
  // Leading zeros are accepted on reading although ToText does not write them; the lower-case "pm"
  // above is not.
  EXPECT_EQ(DateTime::Parse("01/02/2026 01:02:03 PM"), At(2026, 1, 2, 13, 2, 3));
  // Each text strays in its own way, for example a two-digit year, 29 February outside a leap
  // year, hour 13 or 0 on a 12-hour clock, a one-digit second, or a stray blank at either end.
  for (const char* text :
       {"", "garbage", "12/23/2026", "12/23/2026 12:00:00", "12/23/26 12:00:00 AM", "13/1/2026 12:00:00 AM",
        "2/29/2026 12:00:00 AM", "12/23/2026 13:00:00 PM", "12/23/2026 0:00:00 AM", "12/23/2026 12:60:00 AM",
        "12/23/2026 12:00:5 AM", "12/23/2026 12:00:00 AM ", " 12/23/2026 12:00:00 AM",
        "12/23/2026  12:00:00 AM", "12/23/-026 12:00:00 AM", "1/1/0000 12:00:00 AM"})
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
}

TEST(DateTimeTest, FieldsAndArithmetic) {
  // One microsecond before 1970 must fall back to 23:59:59 on the day before. Division that cuts
  // towards zero would give 1 January 1970.
  DateTime before = DateTime::FromUnixMicros(-1);
  EXPECT_EQ(before.Year(), 1969);
  EXPECT_EQ(before.Hour(), 23);
  EXPECT_EQ(before.Second(), 59);
  EXPECT_EQ(before.Date(), At(1969, 12, 31));
  EXPECT_EQ(At(2024, 2, 28, 22).AddDays(1), At(2024, 2, 29, 22));
  EXPECT_EQ(At(2026, 12, 31).AddDays(1), At(2027, 1, 1));
  EXPECT_EQ((At(2026, 3, 9) - At(2026, 3, 8)).Days(), 1);
  // Out of the calendar clamps instead of overflowing.
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixSeconds(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
  // The day count is far too large to be turned into microseconds in 64 bits, so the limit has to
  // be applied without computing that product.
  EXPECT_EQ(DateTime::MaxValue().AddDays(std::numeric_limits<int64_t>::max()), DateTime::MaxValue());
  EXPECT_EQ(DateTime::MinValue() + TimeSpan(std::numeric_limits<int64_t>::min()), DateTime::MinValue());
  // Hour 24 is refused, not carried over to the next day.
  EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 24), std::nullopt);
}

TEST(DateTimeTest, SpanClockTextDropsSignAndDays) {
  // 26:03:04 loses its whole day and reads 02:03:04. Minus 2:03:04.5 loses its sign and its half
  // second and gives the same text.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "00:00:00"},
      {59'999'999, "00:00:59"},
      {(((26 * 60) + 3) * 60 + 4) * 1'000'000LL, "02:03:04"},
      {-((((2 * 60) + 3) * 60 + 4) * 1'000'000LL + 500'000), "02:03:04"},
      {(23 * 3600 + 59 * 60 + 59) * 1'000'000LL, "23:59:59"},
  };
  for (const auto& [micros, text] : cases) EXPECT_EQ(TimeSpan(micros).ToClockText(), text) << micros;
  // Unlike the text, the fields keep the sign and round towards zero: -90 s is -1 minute and -30
  // seconds, and -25 hours is -1 day.
  EXPECT_EQ(TimeSpan(-90'000'000).Minutes(), -1);
  EXPECT_EQ(TimeSpan(-90'000'000).Seconds(), -30);
  EXPECT_EQ(TimeSpan(-25 * 3600 * 1'000'000LL).Days(), -1);
}

TEST(DateTimeTest, SpanTotalHoursTextKeepsTheDaysInTheHours) {
  // Here 26 hours stay 26 instead of wrapping to 2, and the hour is not padded. A fraction is cut,
  // so 299.5 s reads 0:04:59.
  const std::pair<int64_t, const char*> cases[] = {
      {0, "0:00:00"},
      {299'500'000, "0:04:59"},
      {(9 * 3600 + 5) * 1'000'000LL, "9:00:05"},
      {26 * 3600 * 1'000'000LL, "26:00:00"},
      {-((((49 * 60) + 3) * 60 + 4) * 1'000'000LL), "49:03:04"},
  };
  for (const auto& [micros, text] : cases) EXPECT_EQ(TimeSpan(micros).ToTotalHoursText(), text) << micros;
}

}  // namespace
