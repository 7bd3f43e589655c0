/*
 * Checks the static random generator: a seed fixes the sequence, integer and float ranges respect
 * their ends, and draws spread evenly. Its state is shared by the whole program, so tests that
 * draw random values seed it first and do not depend on the order they run in.
 */
#include "engine/random/random.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

using namespace bw::engine;

namespace {

// Reseeding on each call makes the result depend on seed and count alone; the values lie in
// 0..999.
std::vector<int32_t> Draws(uint64_t seed, int count) {
  Random::Seed(seed);
  std::vector<int32_t> draws;
  for (int i = 0; i < count; ++i) draws.push_back(Random::Range(0, 1000));
  return draws;
}

}  // namespace

TEST(RandomTest, SeedFixesTheSequence) {
  EXPECT_EQ(Draws(42, 50), Draws(42, 50));
  EXPECT_NE(Draws(42, 50), Draws(43, 50));
}

// Recorded bot runs and scripts replay a seed: the sequence must not change with the
// platform or the standard library.
TEST(RandomTest, SequenceOfASeedIsPinned) {
  EXPECT_EQ(Draws(42, 8), (std::vector<int32_t>{742, 102, 9, 193, 476, 584, 754, 407}));
}

TEST(RandomTest, IntegerRangeExcludesMax) {
  Random::Seed(1);
  // Index v + 2 maps -2..1 onto 0..3. About 500 hits are expected per slot, so a zero means a
  // value that is never drawn.
  std::array<int, 4> seen{};
  for (int i = 0; i < 2000; ++i) {
    int32_t v = Random::Range(-2, 2);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 2);
    ++seen[v + 2];
  }
  for (int count : seen) EXPECT_GT(count, 0);
}

TEST(RandomTest, InclusiveRangeReachesBothEnds) {
  Random::Seed(2);
  std::array<int, 3> seen{};
  for (int i = 0; i < 2000; ++i) {
    int32_t v = Random::RangeInclusive(5, 7);
    ASSERT_GE(v, 5);
    ASSERT_LE(v, 7);
    ++seen[v - 5];
  }
  for (int count : seen) EXPECT_GT(count, 0);
}

TEST(RandomTest, EmptyRangesGiveMin) {
  EXPECT_EQ(Random::Range(3, 3), 3);
  // Reversed integer ends give the first argument; they are not swapped.
  EXPECT_EQ(Random::Range(5, 1), 5);
  EXPECT_EQ(Random::RangeInclusive(4, 4), 4);
  EXPECT_EQ(Random::RangeInclusive(9, 2), 9);
  EXPECT_EQ(Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(RandomTest, WidestRangesStayInBounds) {
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  constexpr int32_t Max = std::numeric_limits<int32_t>::max();
  Random::Seed(3);
  bool sawNegative = false, sawPositive = false;
  for (int i = 0; i < 200; ++i) {
    // Max - Min is 2^32 - 1, too wide for int32_t, and the inclusive range below holds 2^32
    // values, one more than uint32_t can count.
    int32_t v = Random::Range(Min, Max);
    ASSERT_LT(v, Max);
    int32_t w = Random::RangeInclusive(Min, Max);
    sawNegative |= w < 0;
    sawPositive |= w > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(RandomTest, IntegerDrawsAreUniform) {
  Random::Seed(4);
  constexpr int Buckets = 10, Draws = 100000;
  std::array<int, Buckets> counts{};
  for (int i = 0; i < Draws; ++i) ++counts[Random::Range(0, Buckets)];
  // Each bucket expects 10000 hits and may be off by 500, over five times the standard deviation
  // of about 95.
  for (int count : counts) EXPECT_NEAR(count, Draws / Buckets, Draws / Buckets / 20);
}

TEST(RandomTest, FloatDrawsStayWithinTheirEnds) {
  Random::Seed(5);
  float low = 1, high = 0, sum = 0;
  constexpr int Draws = 20000;
  for (int i = 0; i < Draws; ++i) {
    float v = Random::Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    low = std::min(low, v);
    high = std::max(high, v);
    sum += v;
    float r = Random::Range(0.05f, 0.15f);
    ASSERT_GE(r, 0.05f);
    ASSERT_LE(r, 0.15f);
    // Reversed float ends still give values between the two, unlike reversed integer ends.
    float reversed = Random::Range(-0.05f, -0.15f);
    ASSERT_LE(reversed, -0.05f);
    ASSERT_GE(reversed, -0.15f);
  }
  // Of 20000 draws about 20 should fall within 0.001 of each end.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  EXPECT_NEAR(sum / Draws, 0.5f, 0.01f);
}
