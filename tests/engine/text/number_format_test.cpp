/*
 * Pins down the exact text of formatted numbers. Patterns first reduce the value to 15 significant
 * digits, or 7 for a float, and then round halves away from zero; fixed decimals follow the same
 * rule, and the general format keeps 7 digits. Unsupported patterns and decimals are logged and
 * still give usable text.
 */
#include "engine/text/number_format.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

using namespace bw::engine;

TEST(NumberFormatTest, PatternsRoundFifteenDigitsHalvesAwayFromZero) {
  struct Case {
    double value;
    const char* pattern;
    const char* text;
  };
  // The digit limit applies to whole numbers too: 123456789012345678 keeps 15 digits, rounded up
  // to ...346, and is filled with zeros. A carry may lengthen the number, as 9.995 becomes 10.00.
  const Case cases[] = {
      // 1.005 is stored as 1.00499999999999989..., which 15 digits turn into an exact half.
      {1.005, "#0.00", "1.01"},
      {2.675, "#0.00", "2.68"},
      {0.125, "#0.00", "0.13"},
      {-0.125, "#0.00", "-0.13"},
      {0.5, "0", "1"},
      {1.5, "0", "2"},
      {2.5, "0", "3"},
      {-2.5, "0", "-3"},
      {2.4999999, "0", "2"},
      {999.6, "#0", "1000"},
      {999.4, "#0", "999"},
      {1.15, "#0.0", "1.2"},
      {0.95, "#0.0", "1.0"},
      {9.995, "#0.00", "10.00"},
      {1.5, "#0.00", "1.50"},
      {2, "#0.00", "2.00"},
      {0.04, "#0.0", "0.0"},
      {1234567.891, "#0.00", "1234567.89"},
      {123456789012345678.0, "0", "123456789012346000"},
      {1e20, "0", "100000000000000000000"},
      {0.0, "0", "0"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormatPattern(c.value, c.pattern), c.text) << c.value << " " << c.pattern;
}

TEST(NumberFormatTest, NegativeValuesThatRoundToZeroPrintNoSign) {
  EXPECT_EQ(FormatPattern(-0.0, "0"), "0");
  EXPECT_EQ(FormatPattern(-0.4, "0"), "0");
  EXPECT_EQ(FormatPattern(-0.004, "#0.00"), "0.00");
  // The sign depends on the rounded result: -0.6 becomes -1 and keeps it, while -0.4 becomes 0 and
  // loses it.
  EXPECT_EQ(FormatPattern(-0.6, "0"), "-1");
}

TEST(NumberFormatTest, OptionalDigitsOfPatterns) {
  // A "#" prints a digit only if there is one to show, so 0.5 loses its leading zero, 1.0 its
  // point, and 0.2 under "#" leaves nothing. A "0" forces the digit.
  EXPECT_EQ(FormatPattern(0.5, "#.##"), ".5");
  EXPECT_EQ(FormatPattern(1.0, "#.##"), "1");
  EXPECT_EQ(FormatPattern(0.2, "#"), "");
  EXPECT_EQ(FormatPattern(7.0, "000"), "007");
}

TEST(NumberFormatTest, FloatPatternsRoundSevenDigits) {
  // 12.4999995f is 12.49999952..., which 7 digits turn into 12.50000 and 15 digits keep below the half.
  EXPECT_EQ(FormatPattern(12.4999995f, "0"), "13");
  // The cast selects the double rule for the same value, so callers that widen a float first can
  // get a different text.
  EXPECT_EQ(FormatPattern(static_cast<double>(12.4999995f), "0"), "12");
  EXPECT_EQ(FormatPattern(0.3f * 100.0f, "0"), "30");
}

TEST(NumberFormatTest, NonFiniteValuesGiveTheirNames) {
  EXPECT_EQ(FormatPattern(std::numeric_limits<double>::quiet_NaN(), "#0.00"), "NaN");
  EXPECT_EQ(FormatPattern(std::numeric_limits<double>::infinity(), "0"), "Infinity");
  EXPECT_EQ(FormatFixed(-std::numeric_limits<double>::infinity(), 2), "-Infinity");
  EXPECT_EQ(FormatGeneral7(std::numeric_limits<float>::quiet_NaN()), "NaN");
}

TEST(NumberFormatTest, UnsupportedPatternLogsAndFallsBackToPlainText) {
  EXPECT_EQ(FormatPattern(1234.5, "#,##0.00"), "1234.5");
  bw::test::ExpectError("FormatPattern: unsupported pattern \"#,##0.00\"");
  EXPECT_EQ(FormatPattern(1.5, ""), "1.5");
  bw::test::ExpectError("FormatPattern: unsupported pattern \"\"");
}

TEST(NumberFormatTest, FixedDecimalsFollowThePatternRule) {
  EXPECT_EQ(FormatFixed(1.005, 2), "1.01");
  EXPECT_EQ(FormatFixed(2.5, 0), "3");
  EXPECT_EQ(FormatFixed(2.5, 2), "2.50");
  EXPECT_EQ(FormatFixed(-1.25, 1), "-1.3");
  EXPECT_EQ(FormatFixed(0.26f, 2), "0.26");
  // A negative count is logged and treated as 0 decimals, so 1.5 rounds to 2.
  EXPECT_EQ(FormatFixed(1.5, -1), "2");
  bw::test::ExpectError("FormatFixed: decimals out of range: -1");
}

TEST(NumberFormatTest, GeneralFormatKeepsSevenSignificantDigits) {
  struct Case {
    double value;
    const char* text;
  };
  // Plain notation holds from 0.0001 up to 7 integer digits. Beyond that comes an exponent of at
  // least two digits: 12345678 becomes 1.234568E+07. Trailing zeros are dropped.
  const Case cases[] = {
      {2, "2"},
      {1.5, "1.5"},
      {0.1, "0.1"},
      {-0.25, "-0.25"},
      {1234567, "1234567"},
      {12345678, "1.234568E+07"},
      {10000000, "1E+07"},
      {3.14159265, "3.141593"},
      {0.0001, "0.0001"},
      {0.00001234, "1.234E-05"},
      {1e21, "1E+21"},
      {0.0, "0"},
      {-0.0, "0"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatGeneral7(c.value), c.text) << c.text;
}

TEST(NumberFormatTest, GeneralFormatOfSinglePrecisionProducts) {
  // The percentage and multiplier labels compute in float: 0.3f * 100 is 30.0000019...
  EXPECT_EQ(FormatGeneral7(0.3f * 100.0f), "30");
  EXPECT_EQ(FormatGeneral7(0.05f * 3.0f * 100.0f), "15");
  EXPECT_EQ(FormatGeneral7(1.6f), "1.6");
  EXPECT_EQ(FormatGeneral7(2.0f), "2");
  EXPECT_EQ(FormatGeneral7(16777216.0f), "1.677722E+07");
}
