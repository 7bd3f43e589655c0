/*
 * Checks the static helpers for amounts, times, interpolation, random ranges and plane geometry,
 * and the parabola used for arcs. The amount tests share a fixture that loads the unit rows,
 * because suffixes are looked up in that table. The remaining tests are plain ones, since their
 * helpers work from the arguments alone. Expected values are mostly picked at the edges, where
 * rounding, clamping or overflow would show.
 */
#include "economy/tool_mgr.h"

#include <limits>

#include "economy/e_math.h"
#include "economy/economy_fixture.h"

namespace bw::test {
namespace {

class ToolMgrTest : public EconomyTest {
 protected:
  // Loads the unit rows without booting the economy, as the formatters need nothing else.
  void SetUp() override {
    EconomyTest::SetUp();
    LoadRows<RefUnits>("units", tables_["units"]);
  }
};

struct AmountCase {
  double num;
  const char* text;
};

TEST_F(ToolMgrTest, ACNumTruncatesToTwoDecimalsWithUnit) {
  // Below 1000 the amount is rounded to a whole number, so 999.6 reads 1000 without a suffix.
  // Above that, digits are cut: 1.15 is stored as slightly less than 1.15 and so reads 1.14K.
  const AmountCase cases[] = {
      {0, "0"},        {999.4, "999"}, {999.6, "1000"}, {1000, "1K"},        {1150, "1.14K"},
      {1500, "1.50K"}, {2000, "2K"},   {2500, "2.50K"}, {999999, "999.99K"}, {1234567, "1.23M"},
      {1e9, "1B"},     {1e12, "1"},    {-5, "-5"},
  };
  for (const AmountCase& c : cases) EXPECT_EQ(ToolMgr::ACNum(c.num, false, 3), c.text) << c.num;
  EXPECT_EQ(ToolMgr::ACNum(12.25, true, 3), "12.3");
}

TEST_F(ToolMgrTest, ACNumPastTheUnitTableHasNoSuffix) {
  // With four unit rows only 1 to 3 divisions get a suffix; the last row is never reached.
  EXPECT_EQ(ToolMgr::ACNum(5e15, false, 3), "5");
  // Infinity divided by 1000 stays infinite, so a loop dividing until the value is small enough
  // would never end on it.
  EXPECT_EQ(ToolMgr::ACNum(std::numeric_limits<double>::infinity(), false, 3), "Infinity");
}

TEST_F(ToolMgrTest, ACNumOldTrimsTrailingZeros) {
  // Unlike ACNum this one rounds: 1005000 is 1.005 million and reads 1.01M.
  const AmountCase cases[] = {
      {999, "999"},       {1500, "1.5K"},   {2000, "2K"},      {2500, "2.5K"},
      {123400, "123.4K"}, {123000, "123K"}, {12340, "12.34K"}, {1005000, "1.01M"},
  };
  for (const AmountCase& c : cases) EXPECT_EQ(ToolMgr::ACNum_Old(c.num, false, 3), c.text) << c.num;
}

TEST_F(ToolMgrTest, GetUnitOutsideTheTableIsEmpty) {
  EXPECT_EQ(ToolMgr::GetUnit(0), "");
  EXPECT_EQ(ToolMgr::GetUnit(1), "K");
  EXPECT_EQ(ToolMgr::GetUnit(3), "B");
  // The fourth row exists, yet index 4 already counts as outside.
  EXPECT_EQ(ToolMgr::GetUnit(4), "");
}

TEST(ToolMgr, GetTimeDesc) {
  EXPECT_EQ(ToolMgr::GetTimeDesc(0, false), "--:--");
  EXPECT_EQ(ToolMgr::GetTimeDesc(0, true), "00:00");
  EXPECT_EQ(ToolMgr::GetTimeDesc(59.9f, true), "00:59");
  EXPECT_EQ(ToolMgr::GetTimeDesc(600, true), "10:00");
  EXPECT_EQ(ToolMgr::GetTimeDesc(599, false), "09:59");
  // 7530 s is 125 minutes and 30 seconds; minutes run past 59 instead of turning into hours.
  EXPECT_EQ(ToolMgr::GetTimeDesc(7530, true), "125:30");
}

TEST(ToolMgr, LerpTruncatesTowardZero) {
  EXPECT_EQ(ToolMgr::Lerp(10, 20, -1.0f), 10);
  EXPECT_EQ(ToolMgr::Lerp(10, 20, 2.0f), 20);
  EXPECT_EQ(ToolMgr::Lerp(10, 20, 0.55f), 15);
  // The step is truncated, not the sum: -5.5 becomes -5 and gives 15, whereas cutting 14.5 would
  // give 14.
  EXPECT_EQ(ToolMgr::Lerp(20, 10, 0.55f), 15);
  // Amounts at both ends of the range do not overflow the gap.
  EXPECT_EQ(ToolMgr::Lerp(-2000000000, 2000000000, 0.5f), 0);
  // The gap of -4000000000 does not fit in 32 bits; three quarters of it from 2000000000 is
  // -1000000000.
  EXPECT_EQ(ToolMgr::Lerp(2000000000, -2000000000, 0.75f), -1000000000);
}

TEST(ToolMgr, RangeWithMaxIncludesBothEnds) {
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    int32_t v = ToolMgr::RangeWithMax(1, 3);
    ASSERT_GE(v, 1);
    ASSERT_LE(v, 3);
    sawMin |= v == 1;
    sawMax |= v == 3;
    int32_t r = ToolMgr::Range(1, 3);
    ASSERT_GE(r, 1);
    ASSERT_LT(r, 3);
  }
  EXPECT_TRUE(sawMin && sawMax);
}

TEST(ToolMgr, Geometry) {
  using engine::Vector2;
  using engine::Vector3;
  // Falling from height 10 to 4 at -2 a step takes 3 steps, which moves x by 3 and z by 9.
  Vector3 p = ToolMgr::TruncatedLines({0, 10, 0}, {1, -2, 3}, 4);
  EXPECT_FLOAT_EQ(p.x, 3);
  EXPECT_FLOAT_EQ(p.y, 4);
  EXPECT_FLOAT_EQ(p.z, 9);

  // The untouched coordinate comes from the centre.
  Vector3 y = ToolMgr::GetRotPos({1, 5, 0}, {0, 2, 0}, 90, true);
  EXPECT_NEAR(y.x, 0, 1e-5);
  EXPECT_FLOAT_EQ(y.y, 2);
  EXPECT_NEAR(y.z, 1, 1e-5);
  Vector3 xy = ToolMgr::GetRotPos({1, 0, 7}, {0, 0, 3}, 90, false);
  EXPECT_NEAR(xy.x, 0, 1e-5);
  EXPECT_NEAR(xy.y, 1, 1e-5);
  EXPECT_FLOAT_EQ(xy.z, 3);

  // The camera's rest quad.
  Vector2 q1{-35, 65}, q2{25, 65}, q3{20, -12}, q4{-30, 0};
  EXPECT_TRUE(ToolMgr::IsPointInsideQuad({0, 30}, q1, q2, q3, q4));
  EXPECT_FALSE(ToolMgr::IsPointInsideQuad({0, 70}, q1, q2, q3, q4));
  // Inside the bounding box but outside the quad: at y = 1 the slanted left edge is near x =
  // -30.1.
  EXPECT_FALSE(ToolMgr::IsPointInsideQuad({-34, 1}, q1, q2, q3, q4));
  Vector2 c = ToolMgr::FindClosestPoint({0, 80}, q1, q2, q3, q4);
  EXPECT_FLOAT_EQ(c.x, 0);
  EXPECT_FLOAT_EQ(c.y, 65);
  Vector2 corner = ToolMgr::FindClosestPoint({40, 80}, q1, q2, q3, q4);
  EXPECT_FLOAT_EQ(corner.x, 25);
  EXPECT_FLOAT_EQ(corner.y, 65);
  Vector2 clamped = ToolMgr::GetClosestPointOnLineSegment({-5, 3}, {0, 0}, {10, 0});
  EXPECT_FLOAT_EQ(clamped.x, 0);
  EXPECT_FLOAT_EQ(clamped.y, 0);
}

TEST(EMath, ParabolaBumpsHalfwayAndClampsTheLine) {
  engine::Vector3 start{0, 1, 0}, end{10, 3, -4};
  engine::Vector3 mid = EMath::Parabola(start, end, 2.5f, 0.5f);
  EXPECT_FLOAT_EQ(mid.x, 5);
  EXPECT_FLOAT_EQ(mid.y, 2 + 2.5f);
  EXPECT_FLOAT_EQ(mid.z, -2);
  engine::Vector3 past = EMath::Parabola(start, end, 2.5f, 1.5f);
  EXPECT_FLOAT_EQ(past.x, 10);
  // The line stops at the end point but the bump does not: 4 x 2.5 x 1.5 x -0.5 is -7.5, so y
  // falls to -4.5.
  EXPECT_FLOAT_EQ(past.y, 3 + 4 * 2.5f * 1.5f * -0.5f);
}

}  // namespace
}  // namespace bw::test
