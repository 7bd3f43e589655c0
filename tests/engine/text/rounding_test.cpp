/*
 * Feeds doubles to the rounding functions and the conversions to 32 and 64 bits, with the stress
 * on ties, range limits, NaN and infinity. The table tests stream the input into the failure
 * message, so a failing row can be found. For a value they cannot hold, the truncating conversions
 * answer the lowest integer, while the rounding one clamps to the nearer limit and logs an error
 * that is read back through Debug.
 */
#include "engine/math/rounding.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

using namespace bw::engine;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(RoundingTest, HalvesToEvenVersusAwayFromZero) {
  struct Case {
    double value, even, away;
  };
  // 0.49999999999999994 lies just below 0.5, yet adding 0.5 to it gives 1.0 in double arithmetic,
  // so floor(x + 0.5) would answer 1 instead of 0. 4503599627370497 is 2^52 + 1, where doubles
  // have no fraction left, and must come back unchanged.
  const Case cases[] = {
      {0.5, 0, 1},
      {1.5, 2, 2},
      {2.5, 2, 3},
      {-2.5, -2, -3},
      {-1.5, -2, -2},
      {3.5, 4, 4},
      {2.4, 2, 2},
      {2.6, 3, 3},
      {-0.6, -1, -1},
      {1e15 + 0.5, 1e15, 1e15 + 1},
      {4503599627370497.0, 4503599627370497.0, 4503599627370497.0},
      {0.49999999999999994, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.even) << c.value;
    EXPECT_EQ(RoundHalfAwayFromZero(c.value), c.away) << c.value;
  }
}

TEST(RoundingTest, KeepsSignOfZeroAndNonFiniteValues) {
  // -0.0 == 0.0 holds, so an equality check would not notice a lost sign.
  EXPECT_TRUE(std::signbit(RoundHalfEven(-0.4)));
  EXPECT_TRUE(std::signbit(RoundHalfAwayFromZero(-0.4)));
  EXPECT_TRUE(std::isnan(RoundHalfEven(NaN)));
  EXPECT_EQ(RoundHalfEven(-Inf), -Inf);
  EXPECT_EQ(RoundHalfAwayFromZero(Inf), Inf);
}

TEST(RoundingTest, RoundsToDecimalsHalvesToEven) {
  EXPECT_EQ(RoundHalfEven(1.0 / 3.9, 2), 0.26);
  // 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 goes to 12 and 37.5 to 38.
  EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
  EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
  EXPECT_EQ(RoundHalfEven(-0.125, 2), -0.12);
  EXPECT_EQ(RoundHalfEven(2.5, 0), 2);
  EXPECT_EQ(RoundHalfEven(1e16 + 2, 2), 1e16 + 2);
}

TEST(RoundingTest, DecimalsOutOfRangeAreClampedWithAnError) {
  // -1 counts as 0 decimals; rounding to tens would give 0.
  EXPECT_EQ(RoundHalfEven(2.5, -1), 2);
  bw::test::ExpectError("RoundHalfEven: decimals out of range: -1");
}

TEST(RoundingTest, TruncatingCastsMatchTheUncheckedCasts) {
  struct Case {
    double value;
    int32_t asInt;
    int64_t asLong;
  };
  constexpr int32_t IntMin = std::numeric_limits<int32_t>::min();
  constexpr int64_t LongMin = std::numeric_limits<int64_t>::min();
  // The fraction goes before the range counts: 2147483647.9 still fits, 2147483648.0 does not.
  // Overflow upwards also gives the minimum, not the maximum.
  const Case cases[] = {
      {59.9, 59, 59},
      {-59.9, -59, -59},
      {-0.5, 0, 0},
      {2147483647.9, 2147483647, 2147483647},
      {-2147483648.9, IntMin, -2147483648LL},
      {2147483648.0, IntMin, 2147483648LL},
      {3e9, IntMin, 3000000000LL},
      {-3e9, IntMin, -3000000000LL},
      {9223372036854775808.0, IntMin, LongMin},
      {-9223372036854775808.0, IntMin, LongMin},
      {1e300, IntMin, LongMin},
      {NaN, IntMin, LongMin},
      {Inf, IntMin, LongMin},
      {-Inf, IntMin, LongMin},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ToInt32Trunc(c.value), c.asInt) << c.value;
    EXPECT_EQ(ToInt64Trunc(c.value), c.asLong) << c.value;
  }
}

TEST(RoundingTest, RoundingConversionHalvesToEven) {
  struct Case {
    double value;
    int32_t result;
  };
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.49, 0},
      {2147483647.4, 2147483647},
      {-2147483648.5, -2147483648},
  };
  Debug::ClearEntries();
  for (const Case& c : cases) EXPECT_EQ(ToInt32Round(c.value), c.result) << c.value;
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST(RoundingTest, RoundingConversionSaturatesOutOfRangeWithAnError) {
  struct Case {
    double value;
    int32_t result;
  };
  // 2147483647.5 is a tie whose even neighbour, 2147483648, is already out of range.
  const Case cases[] = {
      {2147483647.5, std::numeric_limits<int32_t>::max()},
      {3e9, std::numeric_limits<int32_t>::max()},
      {-2147483648.6, std::numeric_limits<int32_t>::min()},
      {-Inf, std::numeric_limits<int32_t>::min()},
      {NaN, 0},
  };
  bw::test::ExpectError("ToInt32Round: value out of range");
  for (const Case& c : cases) {
    // Cleared for each row, so an earlier row's error cannot satisfy the check below.
    Debug::ClearEntries();
    EXPECT_EQ(ToInt32Round(c.value), c.result) << c.value;
    EXPECT_TRUE(Debug::Contains(LogLevel::Error, "ToInt32Round")) << c.value;
  }
}
