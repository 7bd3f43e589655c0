/*
 * Covers both directions between numbers and text: the TryParse functions, which report success
 * and write the value through a reference, and ToText, which writes the fewest digits that
 * identify the value. A failed parse sets its output to 0, so the tables expect 0 beside each
 * refused text. The last test joins the two directions and requires that written text reads back
 * as the same double.
 */
#include "engine/text/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace bw::engine;

namespace {

// Shared by the 32-bit and 64-bit tables, so the expected value has the wider type.
struct IntCase {
  const char* text;
  bool ok;
  int64_t value;
};

}  // namespace

TEST(NumberTextTest, ParsesIntegersAsTheInvariantCultureDoes) {
  // White space may surround the number and one sign may touch its first digit, but a gap after
  // the sign, a second sign, a fraction, an exponent or a group separator makes the text fail.
  // Both limits of the 32-bit range are accepted and the next value beyond each is not.
  const IntCase cases[] = {
      {"7", true, 7},
      {" 7", true, 7},
      {"7 ", true, 7},
      {"\t7\r\n", true, 7},
      {"+7", true, 7},
      {"-7", true, -7},
      {"-0", true, 0},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483648LL},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"1.5", false, 0},
      {"1e3", false, 0},
      {"1,000", false, 0},
      {"", false, 0},
      {" ", false, 0},
      {"+", false, 0},
      {"-", false, 0},
      {"abc", false, 0},
      {"7a", false, 0},
      {"+-7", false, 0},
      {"- 7", false, 0},
      {"7 7", false, 0},
      {"0x10", false, 0},
  };
  for (const IntCase& c : cases) {
    // Starts at a value that no case expects, so a parser that left its output untouched on
    // failure would be noticed.
    int32_t value = 99;
    EXPECT_EQ(TryParseInt32(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberTextTest, ParsesLongsOverTheirWholeRange) {
  const IntCase cases[] = {
      {"2147483648", true, 2147483648LL},
      {"9223372036854775807", true, std::numeric_limits<int64_t>::max()},
      {"-9223372036854775808", true, std::numeric_limits<int64_t>::min()},
      {"9223372036854775808", false, 0},
      {"-9223372036854775809", false, 0},
      {"99999999999999999999999", false, 0},
      {" 1700000000 ", true, 1700000000},
      {"1.0", false, 0},
  };
  for (const IntCase& c : cases) {
    int64_t value = 99;
    EXPECT_EQ(TryParseInt64(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberTextTest, ParsesDoubles) {
  struct Case {
    const char* text;
    bool ok;
    double value;
  };
  // Too large or too small is not a failure for doubles: 1e400 succeeds as infinity and 1e-400 as
  // 0, and the long run of zeros reaches the same underflow without an exponent. Infinity is
  // accepted as a whole word in either case, but the short form inf is refused, as are hexadecimal
  // digits and a type suffix.
  const Case cases[] = {
      {"12.5", true, 12.5},
      {" -1.5 ", true, -1.5},
      {"+2", true, 2},
      {"1e3", true, 1000},
      {"1E+3", true, 1000},
      {"2.5e-3", true, 0.0025},
      {".5", true, 0.5},
      {"5.", true, 5},
      {"0.1", true, 0.1},
      {"1.7976931348623157E+308", true, std::numeric_limits<double>::max()},
      {"1e400", true, std::numeric_limits<double>::infinity()},
      {"-1e400", true, -std::numeric_limits<double>::infinity()},
      {"1e-400", true, 0},
      {"0."
       "0000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
       "0000000000000000000000000000000000000000000000000001",
       true, 0},
      {"Infinity", true, std::numeric_limits<double>::infinity()},
      {"-infinity", true, -std::numeric_limits<double>::infinity()},
      {"", false, 0},
      {".", false, 0},
      {"e5", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {"1.5.2", false, 0},
      {"1,5", false, 0},
      {"abc", false, 0},
      {"inf", false, 0},
      {"0x1p3", false, 0},
      {"1.5f", false, 0},
  };
  for (const Case& c : cases) {
    double value = 99;
    EXPECT_EQ(TryParseDouble(c.text, value), c.ok) << '"' << c.text << '"';
    EXPECT_EQ(value, c.value) << '"' << c.text << '"';
  }
}

TEST(NumberTextTest, ParsesNanAndNegativeZero) {
  double value = 0;
  EXPECT_TRUE(TryParseDouble(" NaN ", value));
  // NaN differs even from itself, so an equality check could not succeed here.
  EXPECT_TRUE(std::isnan(value));
  EXPECT_TRUE(TryParseDouble("-0", value));
  EXPECT_EQ(value, 0.0);
  // Negative zero compares equal to 0.0, which leaves the sign bit as the only evidence.
  EXPECT_TRUE(std::signbit(value));
}

TEST(NumberTextTest, ParsesFloatsRoundedOnceToSinglePrecision) {
  float value = 0;
  EXPECT_TRUE(TryParseFloat("0.1", value));
  EXPECT_EQ(value, 0.1f);
  EXPECT_TRUE(TryParseFloat("1.6", value));
  // Widening to double shows the exact stored float, which lies slightly above 1.6.
  EXPECT_EQ(static_cast<double>(value), 1.600000023841858);
  EXPECT_TRUE(TryParseFloat("1e39", value));
  EXPECT_EQ(value, std::numeric_limits<float>::infinity());
  EXPECT_TRUE(TryParseFloat("1e-50", value));
  EXPECT_EQ(value, 0.0f);
  // A nonzero start makes the reset to 0 after the failed parse visible.
  value = 5;
  EXPECT_FALSE(TryParseFloat("1.5x", value));
  EXPECT_EQ(value, 0.0f);
}

TEST(NumberTextTest, WritesIntegers) {
  EXPECT_EQ(ToText(int32_t{0}), "0");
  EXPECT_EQ(ToText(int32_t{-42}), "-42");
  // The smallest value has no positive counterpart in 32 bits, so negating it before writing the
  // digits would overflow.
  EXPECT_EQ(ToText(std::numeric_limits<int32_t>::min()), "-2147483648");
  EXPECT_EQ(ToText(std::numeric_limits<int64_t>::max()), "9223372036854775807");
}

TEST(NumberTextTest, WritesDoublesAsShortestRoundTripText) {
  struct Case {
    double value;
    const char* text;
  };
  // Plain notation reaches up to 1e16 and down to 0.0001; outside that the text uses an exponent
  // of at least two digits, as in 1E-05. Unlike the general format, ToText keeps the sign of
  // negative zero.
  const Case cases[] = {
      {1.5, "1.5"},
      {0.1, "0.1"},
      {-60, "-60"},
      {1.0 / 3.0, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {123456789, "123456789"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
      {1e21, "1E+21"},
      {1.5e300, "1.5E+300"},
      {9.223372036854776e18, "9.223372036854776E+18"},
      {0.0001, "0.0001"},
      {0.00001, "1E-05"},
      {-1.25e-7, "-1.25E-07"},
      {0.0, "0"},
      {-0.0, "-0"},
      {std::numeric_limits<double>::quiet_NaN(), "NaN"},
      {std::numeric_limits<double>::infinity(), "Infinity"},
      {-std::numeric_limits<double>::infinity(), "-Infinity"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToText(c.value), c.text) << c.text;
}

// Floats get the digits that identify them among floats, so 0.1f stays 0.1 and does not show its
// double expansion. They also switch to an exponent earlier than doubles: nine digits are still
// plain, and 1e9f is not.
TEST(NumberTextTest, WritesFloatsWithTheirOwnShortestDigits) {
  EXPECT_EQ(ToText(0.1f), "0.1");
  EXPECT_EQ(ToText(1.6f), "1.6");
  EXPECT_EQ(ToText(0.3f * 100.0f), "30.000002");
  EXPECT_EQ(ToText(123456789.0f), "123456790");
  EXPECT_EQ(ToText(1e9f), "1E+09");
  EXPECT_EQ(ToText(std::numeric_limits<float>::max()), "3.4028235E+38");
}

TEST(NumberTextTest, WrittenTextParsesBackToTheSameValue) {
  // The values include a subnormal, 1e-320, and the largest finite double, where digits or range
  // are easily lost.
  const double values[] = {0.1, 1.0 / 3.0, 2.675, 1e-320, 1.7976931348623157e308, -123.456, 1e23};
  for (double v : values) {
    double back = 0;
    ASSERT_TRUE(TryParseDouble(ToText(v), back)) << ToText(v);
    EXPECT_EQ(back, v) << ToText(v);
  }
}
