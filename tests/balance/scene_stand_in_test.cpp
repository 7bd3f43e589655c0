/*
 * Checks the coins and packed products that SceneStandIn adds to the economy when time is stepped.
 * Each test unlocks factory 1's first floor on a booted model and steps a new scene. The floor's
 * announcement must be confirmed first, or the factory counts no floor and yields nothing.
 */
#include "scene_stand_in.h"

#include "balance_model_fixture.h"
#include "economy/upgrade_mgr.h"
#include "refdata/ref_upgrade.h"

namespace bw::balance {
namespace {

using SceneStandInTest = BalanceModelTest;

// Returns the first common research of this profit type for the factory, or null if there is none.
// WorldID is the factory's ID plus 99, so ID 1 matches 100.
UpgradeInfo* CommonResearch(ProfitType type, int32_t factoryID) {
  for (const auto& info : UpgradeMgr::Instance().AllInfos())
    if (info->refUpgrade->UpgradeType == UpgradeType::Common && info->refUpgrade->ProfitType == type &&
        info->refUpgrade->WorldID == factoryID + 99)
      return info.get();
  return nullptr;
}

TEST_F(SceneStandInTest, PaysTheIncomeItsFloorsEarnAsResearchChangesIt) {
  OpenFirstFloor();
  FactoryInfo& factory = Factory(0);
  SceneStandIn scene;
  scene.Step(100.0f);
  const double before = factory.FloorsPerSecondIncome;
  EXPECT_NEAR(factory.Coin(), before * 100.0, 1.0);

  UpgradeInfo* price = CommonResearch(ProfitType::ProductPrice, factory.FactoryID);
  if (!price) GTEST_SKIP() << "the tables have no product price research for factory 1";
  price->Upgrade(true);
  const double after = factory.FloorsPerSecondIncome;
  ASSERT_GT(after, before);
  // The stored rate must already include the research, with no step in between.
  EXPECT_DOUBLE_EQ(after, factory.CountSecondIncome());
  factory.SetCoin(0.0);
  scene.Step(100.0f);
  EXPECT_NEAR(factory.Coin(), after * 100.0, 1.0);
}

TEST_F(SceneStandInTest, PacksOneProductPerArmIntervalForStars) {
  OpenFirstFloor();
  SceneStandIn scene;
  const float interval = Factory(0).RoboticInfo->ProduceTime();
  // The extra 0.01 s keeps float rounding from leaving the third product just short.
  scene.Step(interval * 3.0f + 0.01f);
  EXPECT_EQ(scene.PackedProducts(), 3);
  EXPECT_GT(CurrencyMgr::Instance().Star(), 0.0);
}

TEST_F(SceneStandInTest, AFactoryThatCountsNoFloorProducesNothing) {
  // Open but not announced: the production point waits for the factory to count a floor.
  Floor(0, 0).TryUnlock(true);
  ASSERT_EQ(Factory(0).Count(), 0);
  SceneStandIn scene;
  scene.Step(60.0f);
  EXPECT_EQ(Factory(0).Coin(), 0.0);
  EXPECT_EQ(scene.PackedProducts(), 0);
}

}  // namespace
}  // namespace bw::balance
