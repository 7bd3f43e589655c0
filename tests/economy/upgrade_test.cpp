/*
 * Checks research: how saved levels add up to profits, which rows a list shows, what a level costs
 * and what buying one changes. Most tests write levels to the preference store or set them on a
 * row, then read the result through the manager, the floors or the currencies. Saved levels have
 * to be written before Boot, which is when they are read.
 */
#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"

namespace bw::test {
namespace {

// Finds a row by its table Index, after Boot. It returns a reference, so a fatal assertion cannot
// be used here; a missing row is recorded as a failure and the first row stands in so that the
// test can go on.
UpgradeInfo& Research(int32_t index) {
  for (const auto& info : UpgradeMgr::Instance().AllInfos())
    if (info->refUpgrade->Index == index) return *info;
  ADD_FAILURE() << "no research " << index;
  return *UpgradeMgr::Instance().AllInfos().front();
}

TEST_F(EconomyTest, ResearchProfitSumsTheFactorysAndTheGlobalRows) {
  engine::PrefStore::Current().SetInt("12_UpgradeLv", 3);  // factory 1, ProductPrice 0.05
  engine::PrefStore::Current().SetInt("14_UpgradeLv", 2);  // global, ProductPrice 0.1
  engine::PrefStore::Current().SetInt("15_UpgradeLv", 4);  // factory 2, ConveyorSpeed 0.05
  Boot();
  UpgradeMgr& mgr = UpgradeMgr::Instance();
  // Factory 1 gets its own 0.15 plus the global 0.2, while factory 2 gets the global part alone.
  EXPECT_FLOAT_EQ(mgr.GetProfit(ProfitType::ProductPrice, 1), 0.05f * 3 + 0.1f * 2);
  EXPECT_FLOAT_EQ(mgr.GetProfit(ProfitType::ProductPrice, 2), 0.1f * 2);
  EXPECT_FLOAT_EQ(mgr.GetProfit(ProfitType::ConveyorSpeed, 1), 0.0f);
  EXPECT_FLOAT_EQ(mgr.GetProfit(ProfitType::ConveyorSpeed, 2), 0.2f);
  // The floor's multiplier is one plus the summed profit, here 1.35.
  EXPECT_FLOAT_EQ(Floor(1).productPriceMul, 1.0f + (0.05f * 3 + 0.1f * 2));
  EXPECT_FLOAT_EQ(Floor(11).productPriceMul, 1.2f);
}

TEST_F(EconomyTest, CommonListShowsOnlyTheCurrentFactorysRows) {
  Boot();
  std::vector<int32_t> common, epic;
  for (UpgradeInfo* info : UpgradeMgr::Instance().GetTypeList(UpgradeType::Common))
    common.push_back(info->refUpgrade->Index);
  for (UpgradeInfo* info : UpgradeMgr::Instance().GetTypeList(UpgradeType::Epic))
    epic.push_back(info->refUpgrade->Index);
  // The global row 14 is left out although it is unlocked, as checked below, so being listed and
  // being unlocked are separate questions.
  EXPECT_EQ(common, (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(epic, (std::vector<int32_t>{16, 17}));
  EXPECT_TRUE(UpgradeMgr::Instance().GetTypeList(static_cast<UpgradeType>(5)).empty());
  EXPECT_TRUE(Research(14).IsUnLock());
  EXPECT_FALSE(Research(15).IsUnLock());
}

TEST_F(EconomyTest, CommonPricesGrowByOnePointNine) {
  Boot();
  UpgradeInfo& conveyor = Research(11);  // BaseCost 10, GrindRate 1.5
  // These are 10 times 1.9 to the powers 1, 3 and 4. The exponent does not grow evenly with the
  // level because the rate is 1.5.
  const double expected[] = {19, 68.6, 130.3};
  for (int lv = 0; lv < 3; ++lv) {
    conveyor.SetLv(lv);
    EXPECT_NEAR(conveyor.GetCost(), expected[lv], 0.05) << lv;
  }
  conveyor.SetLv(0);
  // Compared exactly, so the expectation must widen the same float 1.9; the double 1.9 is a
  // slightly different number.
  EXPECT_EQ(conveyor.GetCost(), static_cast<double>(1.9f) * 10);
  // Epic: BaseCost + GrindRate x Lv in diamonds.
  Research(16).SetLv(2);
  EXPECT_EQ(Research(16).GetCost(), 10);
}

TEST_F(EconomyTest, ResearchCostDiscountsTheMatchingCommonRows) {
  // Row 18 (WorldID 99) counts for rows priced with id 0, the global ones.
  engine::PrefStore::Current().SetInt("18_UpgradeLv", 2);
  Boot();
  // Two levels take off 0.2, so the global row costs 15.2 instead of 19. Row 12 belongs to factory
  // 1 and keeps its full price.
  EXPECT_EQ(Research(14).GetCost(), static_cast<double>(1.9f) * 10 * static_cast<double>(1.0f - 0.2f));
  EXPECT_EQ(Research(12).GetCost(), static_cast<double>(1.9f) * 10);
}

TEST_F(EconomyTest, UpgradingPaysAndAnnounces) {
  Boot();
  UpgradeInfo& price = Research(12);
  EXPECT_FALSE(price.CanUpgrade());
  // A free upgrade is on offer while the price is out of reach, and goes away once the stars
  // suffice.
  EXPECT_EQ(price.CanFreeUpgradeCount(), 1);
  Currency().SetStar(19);
  EXPECT_TRUE(price.CanUpgrade());
  EXPECT_EQ(price.CanFreeUpgradeCount(), 0);
  // Rows are checked one by one against the same 19 stars, so the count is 4 although the stars
  // pay for just one.
  EXPECT_EQ(UpgradeMgr::Instance().GetCanUpgradeCount_Common(), 4);  // rows 11 to 14 cost 19 each
  BusSpy spy;
  price.Upgrade(false);
  EXPECT_EQ(Currency().Star(), 0);
  EXPECT_EQ(price.Lv(), 1);
  EXPECT_EQ(Saved("12_UpgradeLv"), "1");
  EXPECT_EQ(Only(spy, SendType::ResearchRefresh).size(), 1u);
  // The flag makes it free: the level rises with no stars left to pay.
  price.Upgrade(true);
  EXPECT_EQ(price.Lv(), 2);
  EXPECT_EQ(Currency().Star(), 0);
  Currency().SetDiamond(5);
  // The stars are spent, so no common row counts; the 5 diamonds cover either epic row.
  EXPECT_EQ(UpgradeMgr::Instance().GetCanUpgradeCount(), 2);  // the two epic rows
  Research(16).Upgrade(false);
  EXPECT_EQ(Currency().Diamond(), 0);
}

TEST_F(EconomyTest, MaxedResearchOffersNothing) {
  engine::PrefStore::Current().SetInt("12_UpgradeLv", 10);
  Boot();
  // Rules out lack of stars as the reason for the refusals below.
  Currency().SetStar(1e9);
  EXPECT_TRUE(Research(12).IsMax());
  EXPECT_FALSE(Research(12).CanUpgrade());
  EXPECT_EQ(Research(12).CanFreeUpgradeCount(), 0);
  EXPECT_FLOAT_EQ(Research(12).GetLvProgress(), 1.0f);
}

TEST_F(EconomyTest, ResearchBonusTexts) {
  Boot();
  Research(12).SetLv(3);
  // Argument 0 gives the bonus at the present level, 3 x 5%; argument 1 gives what a single level
  // adds.
  EXPECT_EQ(Research(12).GetProfitStr(0), "+15%");
  EXPECT_EQ(Research(12).GetProfitStr(1), "+5%");
  Research(16).SetLv(2);
  EXPECT_EQ(Research(16).GetProfitStr(0), "+2 min");
  Research(18).SetLv(2);
  EXPECT_EQ(Research(18).GetProfitStr(0), "-20%");
}

TEST_F(EconomyTest, ASavedLevelAboveTheMaximumIsKeptAtTheMaximumWithAWarning) {
  engine::PrefStore::Current().SetInt("12_UpgradeLv", 99);
  Boot();
  const int32_t max = Research(12).refUpgrade->Max;
  EXPECT_EQ(Research(12).Lv(), max);
  // The corrected level is written back as well, so the next boot reads a value within range.
  EXPECT_EQ(engine::PrefStore::Current().GetInt("12_UpgradeLv", 0), max) << "the save is mended too";
  EXPECT_TRUE(engine::Debug::Contains(engine::LogLevel::Warning, "saved level 99 above its maximum"));
  EXPECT_TRUE(Research(12).IsMax());
  EXPECT_EQ(Research(12).CanFreeUpgradeCount(), 0);
}

}  // namespace
}  // namespace bw::test
