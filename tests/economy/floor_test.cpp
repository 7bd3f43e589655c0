/*
 * Follows a floor from locked through building to open, and checks the arithmetic behind its gain,
 * costs, build time and attack. A build puts the floor in WaitCutDown; when it ends, a factory's
 * first floor opens by itself, while the others stop at CompleteCutDown until a second TryUnlock
 * pays. Tests set tables and saved values before Boot, move the clock with Advance or RunFrames,
 * and read the result from the floor, the currency, the store and the bus. Expected sums are
 * spelled out as their factors, often compared exactly, so a changed order of operations or float
 * width shows.
 */
#include <cmath>
#include <limits>

#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "economy/new_floor_queue.h"
#include "refdata/mission_type.h"

namespace bw::test {
namespace {

// 1.6 as a float, widened.
constexpr double kBaseMul = 1.600000023841858;

// Opens a floor without payment, timer or announcement. The state and level come first because
// RefreshData derives the floor's values from them, and the factory's income sum comes last
// because it adds up the refreshed floors.
void OpenAt(FloorInfo& floor, int32_t level) {
  floor.State = FloorState::Unlock;
  floor.SetLevel(level);
  floor.RefreshData();
  floor.FactoryInfo->RefreshSecondIncome();
}

TEST_F(EconomyTest, GainsFollowLevelFloorAndSinglePrecisionConstants) {
  Boot();
  FloorInfo& first = Floor(1);
  EXPECT_TRUE(first.TryUnlock(false));
  EXPECT_EQ(first.Level(), 1);
  EXPECT_DOUBLE_EQ(first.GetGain(), 10 * kBaseMul);
  EXPECT_EQ(first.GetGain(), 10 * kBaseMul);
  OpenAt(first, 2);
  // The level factor grows by 7 per level: 10, 17, 24 for levels 1 to 3.
  EXPECT_EQ(first.GetGain(), 17 * kBaseMul);
  EXPECT_NEAR(first.GetGain(), 27.2, 1e-5);
  OpenAt(Floor(2), 1);
  EXPECT_EQ(Floor(2).GetGain(), 10 * 10 * kBaseMul);
  OpenAt(Floor(11), 3);
  // The floor factor is a power of ten taken from FloorID, not from the index in the factory:
  // floor 11 gets 10^10, then 24 for level 3.
  EXPECT_EQ(Floor(11).GetGain(), std::pow(10.0, 10) * 24 * kBaseMul);
  EXPECT_EQ(Floor(5).GetGain(), 0);
}

TEST_F(EconomyTest, IncomePerSecondDividesByProductAndArmTime) {
  Boot();
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  // Both times are computed in float and widened only after their product, as the exact comparison
  // below requires. In figures: 1 / 1.05 = 0.952, 4 - 0.1 = 3.9, and 16 / (0.952 * 3.9) = 4.31.
  float productTime = 1.0f / (1.0f * (1.0f + 0.05f * 1.0f));
  float armTime = (4.0f - 0.1f * 1.0f) / 1.0f;
  double expected = 10 * kBaseMul / static_cast<double>(productTime * armTime);
  EXPECT_EQ(Floor(1).productTime, productTime);
  EXPECT_EQ(Floor(1).GetPerSecondIncome(), expected);
  EXPECT_NEAR(expected, 4.31, 0.005);
  EXPECT_EQ(Factory(1).FloorsPerSecondIncome, expected);
  EXPECT_EQ(FactoryMgr::Instance().TotalPerSecondIncome, expected);
  EXPECT_EQ(Floor(2).GetPerSecondIncome(), 0);
}

TEST_F(EconomyTest, UnlockCostsGrowFromThePreviousFloorsGrindRate) {
  Boot();
  EXPECT_EQ(Floor(1).GetUnlockCost(), 0);
  // The price is 10^(FloorID + 1) * 2 * a factor from the previous floor's grind rate: 1e3 * 2 * 4
  // = 8000 here, and the factor is 7 for floors 6 and 11.
  EXPECT_EQ(Floor(2).GetUnlockCost(), 8000);
  EXPECT_EQ(Floor(5).GetUnlockCost(), 1e6 * 2 * 4);
  EXPECT_EQ(Floor(6).GetUnlockCost(), 1e7 * 2 * 7);
  // The first floor of factory 2 is paid: only the world's first factory starts free.
  EXPECT_EQ(Floor(11).GetUnlockCost(), 1e12 * 2 * 7);
  // IsFreeFloor marks a factory's first floor even when it costs cash; IsFreeCost tells whether it
  // really is free.
  EXPECT_TRUE(Floor(11).IsFreeFloor());
  EXPECT_FALSE(Floor(11).IsFreeCost());
}

TEST_F(EconomyTest, UpgradeCostsUseLevelGrindRateCeoAndResets) {
  Boot();
  OpenAt(Floor(1), 1);
  EXPECT_EQ(Floor(1).GetUpgradeCost(), 10 * 4 * 1 * 3.0 * 1);
  OpenAt(Floor(6), 3);
  EXPECT_EQ(Floor(6).GetUpgradeCost(), 1e6 * 4 * 2 * 3.0 * 3);
  EXPECT_EQ(Floor(2).GetUpgradeCost(), 0);
  Floor(1).SetPrestigeLv(2);
  Floor(1).RefreshData();
  // Each reset multiplies the cost by 4, so two give 16: 120 * 16 = 1920.
  EXPECT_EQ(Floor(1).GetUpgradeCost(), 10 * 4 * 1 * 3.0 * 1 * 16);
}

TEST_F(EconomyTest, FirstTapOpensAFreeFloorWithoutBuildTime) {
  Boot();
  BusSpy spy;
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  EXPECT_EQ(Floor(1).State, FloorState::Unlock);
  EXPECT_EQ(Saved("FACTORY_LEVEL_1_1"), "1");
  EXPECT_EQ(Only(spy, SendType::FloorUnlock).size(), 1u);
  EXPECT_FALSE(Floor(1).TryUnlock(false));
}

TEST_F(EconomyTest, FreeFirstFloorWithBuildTimeOpensByItself) {
  tables_["floor"] =
      "f\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n1\t1\t1\t1\t1\t1\n2\t1\t1\t1\t1\t1"
      "\n";
  Boot();
  FloorInfo& floor = Floor(1);
  // False means not open yet, though the call did start the build; State tells a running build
  // from a refusal.
  EXPECT_FALSE(floor.TryUnlock(false));
  EXPECT_EQ(floor.State, FloorState::WaitCutDown);
  EXPECT_EQ(floor.UnlockTime(), kStartSeconds);
  EXPECT_EQ(Saved("FLOOR_UNLOCK_TIME_1_1"), std::to_string(kStartSeconds));
  BusSpy spy;
  // The table gives floor 1 one minute, so frame 60 is the one that opens it. Each second before
  // that reports the timer once.
  RunFrames(59, 1.0f);
  EXPECT_EQ(floor.State, FloorState::WaitCutDown);
  EXPECT_EQ(Only(spy, SendType::CheckUnlockTimeChange).size(), 59u);
  EXPECT_NEAR(floor.GetUnlockTimeProgress(), 59.0f / 60.0f, 1e-6);
  RunFrames(1, 1.0f);
  EXPECT_EQ(floor.State, FloorState::Unlock);
  EXPECT_EQ(floor.Level(), 1);
  EXPECT_EQ(Only(spy, SendType::RefreshFloorView).size(), 1u);
}

TEST_F(EconomyTest, PaidFirstFloorRetriesEverySecondWhileCashIsShort) {
  Boot();
  FloorInfo& floor = Floor(11);
  double cost = floor.GetUnlockCost();
  Currency().SetGold(cost);
  EXPECT_FALSE(floor.TryUnlock(false));
  EXPECT_EQ(Currency().Gold(), 0);
  EXPECT_EQ(floor.State, FloorState::WaitCutDown);
  RunFrames(600 + 3, 1.0f);
  EXPECT_EQ(floor.State, FloorState::WaitCutDown);
  Currency().SetGold(cost + 1);
  RunFrames(1, 1.0f);
  EXPECT_EQ(floor.State, FloorState::Unlock);
  EXPECT_EQ(Currency().Gold(), 1);
}

TEST_F(EconomyTest, OtherFloorsArePaidTwiceAroundTheirBuild) {
  Boot();
  FloorInfo& floor = Floor(2);
  Currency().SetGold(16000);
  EXPECT_FALSE(floor.TryUnlock(false));
  EXPECT_EQ(Currency().Gold(), 8000);
  // Floor 2 builds for 3 minutes. Not being a first floor, it then waits in CompleteCutDown
  // without taking the second 8000 by itself.
  RunFrames(180, 1.0f);
  EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
  EXPECT_EQ(floor.Level(), 0);
  EXPECT_EQ(Currency().Gold(), 8000);
  EXPECT_TRUE(floor.TryUnlock(false));
  EXPECT_EQ(Currency().Gold(), 0);
  EXPECT_EQ(floor.Level(), 1);
  EXPECT_EQ(floor.UnlockTime(), 0);
  EXPECT_EQ(Saved("FLOOR_UNLOCK_TIME_1_2"), "0");
}

TEST_F(EconomyTest, UnaffordableUnlockChangesNothing) {
  Boot();
  Currency().SetGold(7999);
  BusSpy spy;
  EXPECT_FALSE(Floor(2).TryUnlock(false));
  EXPECT_EQ(Floor(2).State, FloorState::Lock);
  EXPECT_TRUE(spy.Messages().empty());
}

TEST_F(EconomyTest, SkipPricesFollowTheWholeMinutesLeft) {
  Boot();
  FloorInfo& floor = Floor(2);
  Currency().SetGold(8000);
  floor.TryUnlock(false);
  // 5 diamonds per whole minute left plus 5: 20 at three minutes, 10 at 1.5 since the half is
  // dropped, and 5 when under a minute remains.
  EXPECT_EQ(floor.GetSkipUnlockTimeCost(), 5 * 3 + 5);
  Advance(90);
  EXPECT_FLOAT_EQ(floor.GetUnlockTimeProgress(), 0.5f);
  EXPECT_EQ(floor.GetSkipUnlockTimeCost(), 10);
  Advance(78);  // 0.2 minutes left
  EXPECT_EQ(floor.GetSkipUnlockTimeCost(), 5);
}

TEST_F(EconomyTest, SkippingWithDiamondsCompletesTheBuild) {
  Boot();
  FloorInfo& floor = Floor(2);
  EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));  // no build running
  Currency().SetGold(8000);
  floor.TryUnlock(false);
  Advance(90);
  // With 90 of 180 seconds left the price is 10, so 9 is refused untouched and 12 leaves 2.
  Currency().SetDiamond(9);
  EXPECT_FALSE(floor.TrySkipUnlockTime(UnLockType::Diamond));
  EXPECT_EQ(Currency().Diamond(), 9);
  Currency().SetDiamond(12);
  BusSpy spy;
  EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::Diamond));
  EXPECT_EQ(Currency().Diamond(), 2);
  EXPECT_EQ(floor.State, FloorState::CompleteCutDown);
  // The skip moves the build's start back so that the full 180 seconds have passed, instead of
  // clearing it; the timer then reads as complete.
  EXPECT_EQ(floor.UnlockTime(), kStartSeconds + 90 - 180);
  auto upgrades = Only(spy, SendType::FloorUpgrade);
  ASSERT_EQ(upgrades.size(), 1u);
  EXPECT_EQ(upgrades[0].payload[0].As<int32_t>(), 1);
  EXPECT_EQ(upgrades[0].payload[1].As<int32_t>(), 2);
  EXPECT_EQ(Only(spy, SendType::RefreshFloorView).size(), 1u);
}

TEST_F(EconomyTest, SkippingAFirstFloorByAdOpensItForFree) {
  tables_["floor"] = "f\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n1\t1\t1\t5\t1\t1\n";
  Boot();
  FloorInfo& floor = Floor(1);
  floor.TryUnlock(false);
  BusSpy spy;
  EXPECT_TRUE(floor.TrySkipUnlockTime(UnLockType::AD));
  EXPECT_EQ(floor.State, FloorState::Unlock);
  EXPECT_EQ(floor.Level(), 1);
  EXPECT_EQ(Currency().Gold(), 0);
  EXPECT_EQ(Only(spy, SendType::FloorUnlock).size(), 1u);
}

TEST_F(EconomyTest, SkipIsRefusedOnceNoBuildRuns) {
  tables_["floor"] =
      "f\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n1\t1\t1\t5\t1\t1\n2\t1\t1\t3\t1\t1"
      "\n";
  Boot();
  Currency().SetDiamond(100);
  Currency().SetGold(1e9);
  // A finished timer: the final payment is due, a skip would buy nothing.
  FloorInfo& second = Floor(2);
  second.TryUnlock(false);
  Advance(180);
  // Advance only moves the clock; the floor notices the finished timer in the next frame.
  RunFrames(1, 1.0f);
  ASSERT_EQ(second.State, FloorState::CompleteCutDown);
  EXPECT_FALSE(second.TrySkipUnlockTime(UnLockType::Diamond));
  EXPECT_FALSE(second.TrySkipUnlockTime(UnLockType::AD));
  EXPECT_EQ(Currency().Diamond(), 100);
  // A first floor opened by a skip keeps its build stamp; a second skip must not level it up.
  FloorInfo& first = Floor(1);
  first.TryUnlock(false);
  ASSERT_TRUE(first.TrySkipUnlockTime(UnLockType::AD));
  ASSERT_EQ(first.Level(), 1);
  double cash = Currency().Gold();
  EXPECT_FALSE(first.TrySkipUnlockTime(UnLockType::Diamond));
  EXPECT_EQ(first.Level(), 1);
  EXPECT_EQ(Currency().Gold(), cash);
  EXPECT_EQ(Currency().Diamond(), 100);
}

TEST_F(EconomyTest, FloorWithoutAPreviousRowPricesFromGrindRateZero) {
  tables_["floor"] =
      "f\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n1\t1\t1\t0\t1\t1\n3\t1\t5\t0\t1\t1"
      "\n";
  Boot();
  // Row 2 is absent, so the factor for floor 3 is that of grind rate 0, which is 1: 1e4 * 2 * 1 =
  // 20000.
  EXPECT_EQ(Floor(3).GetUnlockCost(), 1e4 * 2 * 1);
}

TEST_F(EconomyTest, SavedFloorsComeBackInTheirState) {
  engine::PrefStore::Current().SetInt("FACTORY_LEVEL_1_1", 7);
  engine::PrefStore::Current().SetInt("RESET_COUNT_1_1", 1);
  // 1000 seconds ago is more than floor 2's 180, so its timer has run out at load; Boot still
  // restores it as building.
  engine::PrefStore::Current().SetString("FLOOR_UNLOCK_TIME_1_2", std::to_string(kStartSeconds - 1000));
  // A stamp that is no number counts as no build: the floor below comes back locked with a stamp
  // of 0.
  engine::PrefStore::Current().SetString("FLOOR_UNLOCK_TIME_1_3", "garbage");
  Boot();
  EXPECT_EQ(Floor(1).State, FloorState::Unlock);
  EXPECT_EQ(Floor(1).Attack, 2 + 1 * 6);
  EXPECT_EQ(Floor(1).CurStepLevel, 3);
  EXPECT_EQ(Floor(1).CurPrestigeProfit, 4);
  // A build whose timer ran out while the game was closed moves on at the first check.
  EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown);
  RunFrames(1, 1.0f);
  EXPECT_EQ(Floor(2).State, FloorState::CompleteCutDown);
  EXPECT_EQ(Floor(3).State, FloorState::Lock);
  EXPECT_EQ(Floor(3).UnlockTime(), 0);
}

TEST_F(EconomyTest, ResetQuadruplesGainAndLaterCosts) {
  Boot();
  FloorInfo& floor = Floor(1);
  OpenAt(floor, 1);
  double gain1 = floor.GetGain();
  double cost1 = floor.GetUpgradeCost();
  // 25 is the top level: from here no amount of cash buys an upgrade and only a reset is left.
  OpenAt(floor, 25);
  Currency().SetGold(1e30);
  EXPECT_FALSE(floor.CanUpgrade());
  EXPECT_FALSE(floor.TryUpgrade());
  EXPECT_TRUE(floor.CanReset());
  BusSpy spy;
  floor.Reset();
  EXPECT_EQ(floor.Level(), 1);
  EXPECT_EQ(floor.PrestigeLv(), 1);
  EXPECT_EQ(Saved("RESET_COUNT_1_1"), "1");
  // Reset refreshes the derived values itself, so the gain is already four times the level 1 gain
  // with no further call.
  EXPECT_EQ(floor.gain, 4 * gain1);
  EXPECT_EQ(floor.GetUpgradeCost(), 4 * cost1);
  EXPECT_EQ(Only(spy, SendType::RefreshFloorView).size(), 1u);
  OpenAt(floor, 25);
  // A floor allows as many resets as its index, so floor 1 is done after one.
  EXPECT_FALSE(floor.CanReset());
  EXPECT_TRUE(floor.IsPrestigeMax());
}

TEST_F(EconomyTest, SecondFloorResetsTwice) {
  Boot();
  FloorInfo& floor = Floor(2);
  OpenAt(floor, 25);
  floor.SetPrestigeLv(2);
  EXPECT_TRUE(floor.IsPrestigeMax());
  EXPECT_FALSE(floor.CanReset());
  floor.SetPrestigeLv(1);
  EXPECT_TRUE(floor.CanReset());
}

TEST_F(EconomyTest, OpeningAFloorAnnouncesItInOrder) {
  std::vector<std::string> events;
  // Both hooks record into one list, so the check at the end also proves that the factory event
  // comes before the floor event.
  EconomyHooks::trackCustomEvent = [&](std::string_view name, Payload params) {
    events.push_back(std::string(name) + ":" + std::to_string(*params[0].As<int32_t>()));
  };
  EconomyHooks::sdkEvent = [&](std::string_view name, int32_t world, int32_t index) {
    events.push_back(std::string(name) + ":" + std::to_string(world) + "," + std::to_string(index));
  };
  Boot();
  BusSpy spy;
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  std::vector<SendType> order;
  // The missions answer every progress message with MissionValueChange.
  for (const auto& m : spy.Messages())
    if (m.type != SendType::GoldChange && m.type != SendType::TrySetTotalSecondIncome &&
        m.type != SendType::MissionValueChange)
      order.push_back(m.type);
  // The guide handles FinishGuide before the spy (registered later) sees it.
  const std::vector<SendType> expected = {
      SendType::MissionValueAdd, SendType::FloorUpgrade,    SendType::MissionValueAdd, SendType::ShowNewFloor,
      SendType::MissionValueAdd, SendType::MissionValueAdd, SendType::Guide,           SendType::ShowButton,
      SendType::FinishGuide,     SendType::ShowRate,        SendType::FloorUnlock};
  EXPECT_EQ(order, expected);
  auto missions = Only(spy, SendType::MissionValueAdd);
  EXPECT_EQ(missions[1].payload[0].As<MissionType>(), MissionType::UnlockFactory);
  EXPECT_EQ(missions[1].payload[1].As<double>(), 1.0);
  EXPECT_EQ(missions[1].payload[2].As<int32_t>(), 1);
  EXPECT_EQ(missions[2].payload[0].As<MissionType>(), MissionType::ReachFloorAny);
  EXPECT_EQ(missions[3].payload[0].As<MissionType>(), MissionType::ReachFloor);
  EXPECT_EQ(missions[3].payload[2].As<int32_t>(), 1);
  EXPECT_EQ(Only(spy, SendType::ShowNewFloor)[0].payload[0].As<FloorInfo*>(), &Floor(1));
  EXPECT_EQ(events, (std::vector<std::string>{"FactoryUnlock:1", "UnlockFloor:1,1"}));
  EXPECT_EQ(GuideMgr::Instance().GuideID(), 1);
  ASSERT_EQ(NewFloorQueue::Instance().Pending().size(), 1u);
  EXPECT_FALSE(NewFloorQueue::Instance().Pending()[0].isItem);
  EXPECT_EQ(NewFloorQueue::Instance().Pending()[0].Index, 1);
}

TEST_F(EconomyTest, AnyLevelUpFinishesGuideStepFour) {
  SetGuide(4);
  Boot();
  OpenAt(Floor(3), 2);
  Currency().SetGold(1e9);
  ASSERT_TRUE(Floor(3).TryUpgrade());
  EXPECT_EQ(GuideMgr::Instance().GuideID(), 5);
  EXPECT_TRUE(GuideMgr::Instance().IsFinishGuide);
  ASSERT_TRUE(Floor(3).TryUpgrade());
  // The level-up counts for step 4 only, so a second one must leave the guide at 5.
  EXPECT_EQ(GuideMgr::Instance().GuideID(), 5);
}

TEST_F(EconomyTest, LevelUpPaysAndRecomputesTheIncomeSum) {
  Boot();
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  double before = Factory(1).FloorsPerSecondIncome;
  Currency().SetGold(119);
  EXPECT_FALSE(Floor(1).TryUpgrade());
  Currency().SetGold(200);
  BusSpy spy;
  ASSERT_TRUE(Floor(1).TryUpgrade());
  EXPECT_EQ(Currency().Gold(), 200 - 120);
  EXPECT_EQ(Floor(1).Level(), 2);
  EXPECT_GT(Factory(1).FloorsPerSecondIncome, before);
  EXPECT_EQ(FactoryMgr::Instance().TotalPerSecondIncome, Factory(1).FloorsPerSecondIncome);
  EXPECT_TRUE(Only(spy, SendType::ShowNewFloor).empty());
}

TEST_F(EconomyTest, EfficiencyResearchReachesFloorsOneToThreeOnly) {
  engine::PrefStore::Current().SetInt("13_UpgradeLv", 2);
  Boot();
  EXPECT_FLOAT_EQ(Floor(1).efficiencyMul, 1.2f);
  EXPECT_FLOAT_EQ(Floor(3).efficiencyMul, 1.2f);
  EXPECT_FLOAT_EQ(Floor(4).efficiencyMul, 1.0f);
  // Floor 11 is the first floor of its factory and still gets nothing, so the limit of three goes
  // by FloorID and not by index. Level 2 gives 1 + 2 * 0.1 = 1.2.
  EXPECT_FLOAT_EQ(Floor(11).efficiencyMul, 1.0f);
}

// The income shown follows every change of the floors' earnings at once, not
// at the next level-up: otherwise a restart would show another income.
TEST_F(EconomyTest, CeoAndArmChangesRecomputeTheIncomeSums) {
  Boot();
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  CurrencyMgr::Instance().SetGold(1e9);
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"CEO hire", [] { CEOMgr::Instance().RandomHire(false); }},  // Ada, Profits +0.1 per level
      {"arm level", [this] { ASSERT_TRUE(Factory(1).RoboticInfo->TryUpgrade()); }},
  };
  for (const auto& [name, change] : changes) {
    double income = Factory(1).FloorsPerSecondIncome;
    change();
    EXPECT_GT(Factory(1).FloorsPerSecondIncome, income) << name;
    EXPECT_EQ(Factory(1).FloorsPerSecondIncome, Floor(1).GetPerSecondIncome()) << name;
    EXPECT_EQ(FactoryMgr::Instance().TotalPerSecondIncome, Factory(1).FloorsPerSecondIncome) << name;
  }
  // The arm leaves the gain alone, so only the hire's 1.1 shows here. It is a float widened to
  // double, which the exact comparison needs.
  EXPECT_EQ(Floor(1).gain, 10 * static_cast<double>(1.1f) * kBaseMul);
}

TEST_F(EconomyTest, BuildTimesFollowTheFloorAndFactorTimeSkills) {
  engine::PrefStore::Current().SetInt("CEOLv_2", 1);
  tables_["ceoskill"] =
      "s\nIndex\tCEOSkillType\tDesc\tAdd\n1\tProfits\tp\t0.1\n2\tFloorTime\tf\t-0.5\n3\tFactorTime\tf\t-1\n"
      "4\tProfits\tp\t0\n";
  Boot();
  // 3 minutes * (1 - 0.5) = 1.5: floor 2 follows FloorTime and not FactorTime, whose -1 would have
  // left nothing.
  EXPECT_FLOAT_EQ(Floor(2).TotalUnlockTime, 1.5f);
  // A skill can take a first floor's build time to zero.
  EXPECT_FLOAT_EQ(Floor(11).TotalUnlockTime, 0.0f);
}

TEST_F(EconomyTest, StepsAndStagesOfTheFloorModel) {
  Boot();
  struct Case {
    int32_t level;
    int32_t step;
    float progress;
    bool change;
  };
  // Step 1 runs up to level 5, so level 4 stands at 4 / 5 = 0.8. Step 4 runs from 15 to 25, so
  // level 20 stands at (20 - 15) / 10 = 0.5. Levels 5 and 15 start a step, so their progress is
  // back at 0 and the view changes. Level 25 is the top with nothing after it, so it reads a full
  // 1.
  const Case cases[] = {{1, 1, 0.2f, false},  {4, 1, 0.8f, false},  {5, 2, 0.0f, true},
                        {15, 4, 0.0f, true},  {16, 4, 0.1f, false}, {20, 4, 0.5f, false},
                        {24, 4, 0.9f, false}, {25, 5, 1.0f, true}};
  for (const Case& c : cases) {
    Floor(1).SetLevel(c.level);
    EXPECT_EQ(Floor(1).GetShowStep(), c.step) << c.level;
    EXPECT_FLOAT_EQ(Floor(1).GetStepProgress(), c.progress) << c.level;
    EXPECT_EQ(Floor(1).IsChangeView(), c.change) << c.level;
  }
}

// Table and save values meet in the attack sum; any ints give an int, never an overflow.
TEST_F(EconomyTest, TheAttackHoldsToTheIntsWhateverTheTableAndTheSaveHold) {
  struct Case {
    const char* name;
    const char* attackBase;
    const char* attackMul;
    int32_t level;
    int32_t attack;
  };
  // The sum is base + multiplier * (level - 1). The second case reaches 1 + 2147483647 * 24 =
  // 51539607529, far above an int, and has to stop at the largest one. In the last case level - 1
  // alone already falls below the lowest int, so the arithmetic needs a wider range before the
  // result is cut to an int.
  const Case cases[] = {
      {"a sound floor", "2", "3", 5, 2 + 3 * 4},
      {"the largest multiplier", "1", "2147483647", 25, std::numeric_limits<int32_t>::max()},
      {"the largest base", "2147483647", "1", 2, std::numeric_limits<int32_t>::max()},
      {"the lowest level", "2", "2", std::numeric_limits<int32_t>::min(),
       std::numeric_limits<int32_t>::min()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The row cache outlives a case, and each case loads another row under the same id.
    RefFloor::cacheMap.Clear();
    LoadRows<RefFloor>("floor",
                       std::string("f\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n"
                                   "1\t1\t1\t0\t") +
                           c.attackBase + "\t" + c.attackMul + "\n");
    // The constructor reads the level from the store, so it must be saved before the factory is
    // built.
    engine::PrefStore::Current().SetInt("FACTORY_LEVEL_1_1", c.level);
    const FactoryInfo factory(1, {RefFloor::cacheMap.Find(1)});
    EXPECT_EQ(factory.GetFloorInfoFromID(1)->Attack, c.attack);
  }
}

}  // namespace
}  // namespace bw::test
