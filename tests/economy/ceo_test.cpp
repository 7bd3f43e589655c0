#include <limits>

#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "engine/random/random.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

// Rows are numbered from 1 and the list from 0, so this relies on InfoList keeping the table's
// order without gaps.
CEOInfo& Ceo(int32_t index) { return *CEOMgr::Instance().InfoList()[index - 1]; }

// The second paid hire with A already taken draws B or C; true when it drew B.
bool SecondPaidHireDrawsB() {
  Ceo(1).SetLv(1);
  Ceo(2).SetLv(0);
  Ceo(3).SetLv(0);
  CEOMgr::Instance().SetHireCount(1);
  CurrencyMgr::Instance().SetDiamond(20);
  CEOMgr::Instance().RandomHire(false);
  EXPECT_EQ(Ceo(2).Lv() + Ceo(3).Lv(), 1);
  return Ceo(2).Lv() == 1;
}

TEST_F(EconomyTest, FirstHireIsFreeAndTakesTheFirstRow) {
  Boot();
  CEOMgr& ceos = CEOMgr::Instance();
  EXPECT_EQ(ceos.GetHireCost(0), 0);
  EXPECT_TRUE(ceos.CanHire(0));
  BusSpy spy;
  ceos.RandomHire(false);
  EXPECT_EQ(ceos.HireCount(), 1);
  EXPECT_EQ(Saved("HireCEOCount"), "1");
  EXPECT_EQ(Ceo(1).Lv(), 1);
  EXPECT_EQ(Saved("CEOLv_1"), "1");
  EXPECT_EQ(Only(spy, SendType::CEOUpgrade).size(), 1u);
  EXPECT_FLOAT_EQ(ceos.GetTypeAddition(CEOSkillType::Profits), 0.1f);
  EXPECT_EQ(ceos.GetHireCost(0), 20);
  // 20 diamonds for each hire already made: 3 x 20.
  EXPECT_EQ(ceos.GetHireCost(3), 60);
}

TEST_F(EconomyTest, SecondHireCostsTwentyAndDrawsByWeight) {
  engine::PrefStore::Current().SetInt("HireCEOCount", 1);
  engine::PrefStore::Current().SetInt("CEOLv_1", 1);
  Boot();
  CEOMgr& ceos = CEOMgr::Instance();
  // One short of the price of 20; neither the count nor the diamonds may change.
  Currency().SetDiamond(19);
  ceos.RandomHire(false);
  EXPECT_EQ(ceos.HireCount(), 1);
  EXPECT_EQ(Currency().Diamond(), 19);
  Currency().SetDiamond(20);
  ceos.RandomHire(false);
  EXPECT_EQ(Currency().Diamond(), 0);
  EXPECT_EQ(ceos.HireCount(), 2);
  // Bruno weighs 0 and Clara 70: Clara is the one drawn.
  EXPECT_EQ(Ceo(2).Lv(), 0);
  EXPECT_EQ(Ceo(3).Lv(), 1);
  // Only Bruno is left: his weight is 0, and he is still hired rather than paid for nothing.
  Currency().SetDiamond(40);
  // The third hire costs 2 x 20 = 40.
  ceos.RandomHire(false);
  EXPECT_EQ(Ceo(2).Lv(), 1);
  EXPECT_FALSE(ceos.HasCEOLock());
  // Nobody left: nothing is charged.
  Currency().SetDiamond(100);
  ceos.RandomHire(false);
  EXPECT_EQ(Currency().Diamond(), 100);
  EXPECT_EQ(ceos.HireCount(), 3);
}

TEST_F(EconomyTest, WeightedDrawFollowsTheProbabilities) {
  tables_["ceo"] =
      "c\nIndex\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
      "1\tA\t1\t10\t10\ti\td\t1\tb\n2\tB\t1\t30\t10\ti\td\t1\tb\n3\tC\t1\t70\t10\ti\td\t1\tb\n";
  Boot();
  engine::Random::Seed(7);
  int drawnB = 0;
  const int kRounds = 2000;
  // B against C, 30 to 70.
  for (int round = 0; round < kRounds && !HasFailure(); ++round) drawnB += SecondPaidHireDrawsB();
  // 30 % of 2000 is 600, with a standard deviation of about 20.
  EXPECT_GT(drawnB, 520);
  EXPECT_LT(drawnB, 680);
}

// Weights as large as the table's ints allow add up past them; the draw still takes one.
TEST_F(EconomyTest, WeightsThatSumPastTheIntsStillDrawACeo) {
  tables_["ceo"] =
      "c\nIndex\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
      "1\tA\t1\t10\t10\ti\td\t1\tb\n2\tB\t1\t2147483647\t10\ti\td\t1\tb\n"
      "3\tC\t1\t2147483647\t10\ti\td\t1\tb\n";
  Boot();
  engine::Random::Seed(7);
  for (int round = 0; round < 50 && !HasFailure(); ++round) SecondPaidHireDrawsB();
}

TEST_F(EconomyTest, ALevelPriceBeyondTheIntsStaysTheLargestInt) {
  tables_["ceo"] =
      "c\nIndex\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
      "1\tA\t1\t10\t2147483647\ti\td\t1\tb\n";
  Boot();
  Ceo(1).SetLv(3);
  EXPECT_EQ(Ceo(1).GetCost(), std::numeric_limits<int32_t>::max());
  Currency().SetDiamond(1e12);
  EXPECT_TRUE(Ceo(1).CanUpgrade());
}

TEST_F(EconomyTest, CeoLevelPricesAndSkillSums) {
  Boot();
  CEOInfo& ada = Ceo(1);
  ada.SetLv(1);
  EXPECT_EQ(ada.GetCost(), 10);
  ada.SetLv(4);
  EXPECT_EQ(ada.GetCost(), 16);
  Currency().SetDiamond(15);
  ada.Upgrade(false);
  EXPECT_EQ(ada.Lv(), 4);
  Currency().SetDiamond(16);
  ada.Upgrade(false);
  EXPECT_EQ(ada.Lv(), 5);
  EXPECT_TRUE(ada.IsMax());
  EXPECT_EQ(Currency().Diamond(), 0);
  // Ada: Profits 0.1 x 2; Clara: Profits 0.05 x 4.
  ada.SetLv(2);
  Ceo(3).SetLv(4);
  // Recomputes the sums from the levels set above: 0.1 x 2 + 0.05 x 4 = 0.4.
  CEOMgr::Instance().RefreshAddition();
  EXPECT_FLOAT_EQ(CEOMgr::Instance().GetTypeAddition(CEOSkillType::Profits), 0.4f);
  // No CEO in the table has a skill of this type.
  EXPECT_EQ(CEOMgr::Instance().GetTypeAddition(CEOSkillType::FloorTime), 0.0f);
  ASSERT_EQ(Ceo(2).skillList.size(), 2u);
}

TEST_F(EconomyTest, UnknownSkillKeysAreSkipped) {
  tables_["ceo"] =
      "c\nIndex\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
      "1\tA\t1,9,x\t10\t10\ti\td\t1\tb\n";
  Boot();
  EXPECT_EQ(Ceo(1).skillList.size(), 1u);
  test::ExpectError("error RefCEOSkill key:9");
  test::ExpectError("CEO skill key is not a number: x");
}

}  // namespace
}  // namespace bw::test
