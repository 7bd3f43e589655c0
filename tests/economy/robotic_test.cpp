/*
 * Pins down the numbers of a factory's robotic arm: the price of its next level, the level limit,
 * the time per product and the view steps. Saved levels and research are stored before the
 * factories are built, because the arms take them up at that point. Purchases are followed through
 * the gold held, the saved level and the messages on the bus.
 */
#include <cmath>
#include <limits>

#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"

namespace bw::test {
namespace {

// The expected prices follow 12 * level * 4^(20 * (factory - 1) + level): level 2 in factory 1
// costs 12 * 2 * 16 = 384, and factory 2 starts at 12 * 4^21.
TEST_F(EconomyTest, ArmCostsGrowByFourPerLevelAndFactory) {
  Boot();
  RoboticInfo& arm = *Factory(1).RoboticInfo;
  EXPECT_EQ(arm.GetUpgradeCost(), 48);
  arm.SetLevel(2);
  EXPECT_EQ(arm.GetUpgradeCost(), 384);
  arm.SetLevel(19);
  EXPECT_EQ(arm.GetUpgradeCost(), std::pow(4.0, 19) * 12 * 19);
  EXPECT_NEAR(arm.GetUpgradeCost(), 6.27e13, 0.01e13);
  RoboticInfo& second = *Factory(2).RoboticInfo;
  EXPECT_EQ(second.GetUpgradeCost(), std::pow(4.0, 21) * 12);
}

// By the same price rule the exponent is 20 + 2147483647, which no longer fits an int32. Wrapped
// to a negative it would make the arm almost free instead of infinitely dear.
TEST_F(EconomyTest, AnArmLevelPastTheIntsCostsMoreThanAnyCash) {
  engine::PrefStore::Current().SetInt("ROBOTIC_LEVEL_2", std::numeric_limits<int32_t>::max());
  LoadTables();
  const FactoryInfo factory(2, {RefFloor::cacheMap.Find(11)});
  EXPECT_EQ(factory.RoboticInfo->GetUpgradeCost(), std::numeric_limits<double>::infinity());
}

TEST_F(EconomyTest, ArmUpgradeNeedsTheWholePriceAndSkipsTheSpendMission) {
  Boot();
  RoboticInfo& arm = *Factory(1).RoboticInfo;
  Currency().SetGold(47);
  EXPECT_FALSE(arm.TryUpgrade());
  EXPECT_EQ(arm.Level(), 1);
  Currency().SetGold(48);
  BusSpy spy;
  EXPECT_TRUE(arm.TryUpgrade());
  EXPECT_EQ(Currency().Gold(), 0);
  EXPECT_EQ(arm.Level(), 2);
  EXPECT_EQ(Saved("ROBOTIC_LEVEL_1"), "2");
  EXPECT_TRUE(Only(spy, SendType::MissionValueAdd).empty());
  EXPECT_EQ(Only(spy, SendType::GoldChange).size(), 1u);
}

TEST_F(EconomyTest, ArmStopsAtLevelTwenty) {
  engine::PrefStore::Current().SetInt("ROBOTIC_LEVEL_1", 20);
  Boot();
  RoboticInfo& arm = *Factory(1).RoboticInfo;
  Currency().SetGold(1e300);
  EXPECT_TRUE(arm.IsMax());
  EXPECT_FALSE(arm.CanUpgrade());
  EXPECT_FALSE(arm.TryUpgrade());
  EXPECT_EQ(arm.Level(), 20);
  EXPECT_FLOAT_EQ(arm.ProduceTime(), 2.0f);
  EXPECT_EQ(arm.GetShowStep(), 4);
}

TEST_F(EconomyTest, ArmProduceTimeAndRate) {
  engine::PrefStore::Current().SetInt("11_UpgradeLv", 10);  // ConveyorSpeed 0.05 x 10
  Boot();
  EXPECT_FLOAT_EQ(Factory(1).RoboticInfo->ProduceTime(), 2.6f);
  EXPECT_FLOAT_EQ(Factory(2).RoboticInfo->ProduceTime(), 3.9f);
  EXPECT_EQ(Factory(2).RoboticInfo->SecProduction(), "0.26/s");
  struct Case {
    int32_t level;
    int32_t step;
    bool change;
  };
  // The step is level / 5 + 1, held at 4, so level 20 stays on the step of level 19 and yet counts
  // as a change of view.
  const Case cases[] = {{1, 1, true}, {4, 1, false}, {5, 2, true}, {19, 4, false}, {20, 4, true}};
  for (const Case& c : cases) {
    Factory(2).RoboticInfo->SetLevel(c.level);
    EXPECT_EQ(Factory(2).RoboticInfo->GetShowStep(), c.step) << c.level;
    EXPECT_EQ(Factory(2).RoboticInfo->IsChangeView(), c.change) << c.level;
  }
}

}  // namespace
}  // namespace bw::test
