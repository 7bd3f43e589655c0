// The spin wheel's model: the weighted draw over the table's rows and what a
// drawn row pays.
#include <gtest/gtest.h>

#include <string>

#include "economy_fixture.h"
#include "features/spin_mgr.h"
#include "refdata/ref_spin.h"

namespace bw::test {
namespace {

class SpinTest : public EconomyTest {
 protected:
  void TearDown() override {
    SpinMgr::Instance().Clear();
    EconomyTest::TearDown();
  }
  // Rows of (Index, RewardType, Value, Probability), then the wheel built from them.
  static void Wheel(const std::string& rows) {
    LoadRows<RefSpin>("spin", "spin\nIndex\tRewardType\tValue\tProbability\n" + rows);
    SpinMgr::Instance().Init();
  }
};

TEST_F(SpinTest, DrawWalksTheRunningWeightsInTableOrder) {
  Wheel("1\tCoin\t60\t1\n2\tDiamond\t5\t1\n3\tCoin\t120\t2\n");
  EXPECT_EQ(SpinMgr::Instance().totalProbability, 4);
  struct Case {
    int32_t r, index;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 3}};
  for (const Case& c : cases) EXPECT_EQ(SpinMgr::Instance().IndexForDraw(c.r), c.index) << "r = " << c.r;
}

TEST_F(SpinTest, ZeroWeightsAreNeverDrawnUnlessAllAreZero) {
  Wheel("1\tCoin\t60\t0\n2\tDiamond\t5\t3\n3\tCoin\t120\t0\n");
  for (int i = 0; i < 50; ++i) EXPECT_EQ(SpinMgr::Instance().GetSpinIndex(), 2);

  Wheel("1\tCoin\t60\t0\n2\tDiamond\t5\t0\n7\tCoin\t120\t0\n");
  EXPECT_EQ(SpinMgr::Instance().totalProbability, 0);
  EXPECT_EQ(SpinMgr::Instance().GetSpinIndex(), 7);
}

TEST_F(SpinTest, AnEmptyTableDrawsNoRow) {
  Wheel("");
  EXPECT_TRUE(SpinMgr::Instance().infoList.empty());
  EXPECT_EQ(SpinMgr::Instance().GetSpinIndex(), 0);
  EXPECT_EQ(SpinMgr::Instance().GetSpinInfo(0), nullptr);
}

// A coin row's Value is seconds of the whole income; a diamond row pays its Value in diamonds.
TEST_F(SpinTest, CoinRowsPaySecondsOfIncomeAndDiamondRowsTheirValue) {
  Boot();
  Wheel("1\tCoin\t60\t1\n2\tDiamond\t5\t1\n");
  FactoryMgr::Instance().TotalPerSecondIncome = 2.5;
  const double cash = Currency().Gold(), diamonds = Currency().Diamond();

  const SpinInfo* coin = SpinMgr::Instance().GetSpinInfo(1);
  ASSERT_NE(coin, nullptr);
  EXPECT_EQ(coin->GetRewardValue(), 150.0);
  coin->GetReward();
  EXPECT_EQ(Currency().Gold(), cash + 150.0);
  EXPECT_EQ(Currency().Diamond(), diamonds);

  const SpinInfo* gem = SpinMgr::Instance().GetSpinInfo(2);
  ASSERT_NE(gem, nullptr);
  EXPECT_EQ(gem->GetRewardValue(), 5.0);
  gem->GetReward();
  EXPECT_EQ(Currency().Diamond(), diamonds + 5.0);
  EXPECT_EQ(Currency().Gold(), cash + 150.0);
}

}  // namespace
}  // namespace bw::test
