/*
 * Checks how factories hold their floors, coin piles and floor counts, and how FactoryMgr moves
 * between factories, sums income and judges a world complete. Changed tables and saved values are
 * set before Boot, because the managers read both while starting. After that the tests act through
 * direct calls or bus messages, and a BusSpy made after Boot records what is sent in reply.
 * Opening a floor takes two steps: TryUnlock changes the floor and queues an announcement, then
 * NewFloorQueue::OnOkClick confirms it, sends UnlockFloorSuccess and so raises the factory's
 * count.
 */
#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "economy/new_floor_queue.h"
#include "engine/scene/time.h"
#include "refdata/mission_type.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

TEST_F(EconomyTest, FloorsGroupByFactoryInTableOrder) {
  Boot();
  const auto& factories = FactoryMgr::Instance().Factories();
  ASSERT_EQ(factories.size(), 2u);
  EXPECT_EQ(factories[0]->FactoryID, 1);
  EXPECT_EQ(factories[1]->FloorDic().size(), 10u);
  EXPECT_EQ(factories[1]->FloorDic()[0]->RefFloor->FloorID, 11);
  // Floor ids run on across factories while Index restarts in each: factory 2 begins at id 11, so
  // id 20 is its tenth floor.
  EXPECT_EQ(Floor(20).Index, 10);
  EXPECT_EQ(Floor(20).Mul, 20);
  EXPECT_EQ(FactoryMgr::Instance().GetFactoryInfoFromID(9), nullptr);
  test::ExpectError("FactoryInfo is null: 9");
}

TEST_F(EconomyTest, AddCoinMultipliesByTheRunningBoosts) {
  Boot();
  BoostMgr::Instance().AddTime(BoostType::Boost_x2, 300);
  BoostMgr::Instance().AddTime(BoostType::Boost_x5, 300);
  BusSpy spy;
  Send::SendMsg(SendType::AddCoin, {int32_t{1}, 100.0});
  // The running boosts add up before they multiply: 100 * (2 + 5) = 700, where applying them in
  // turn would give 1000.
  EXPECT_EQ(Factory(1).Coin(), 700);
  ASSERT_EQ(Only(spy, SendType::FactoryCoinChange).size(), 1u);
  EXPECT_EQ(Only(spy, SendType::FactoryCoinChange)[0].payload[0].As<int32_t>(), 1);
  // Another factory's pile grows silently; a wrongly typed amount is refused with a log.
  Send::SendMsg(SendType::AddCoin, {int32_t{2}, 0.5});
  // 0.5 * 7 = 3.5, and the half goes to the even 4.
  EXPECT_EQ(Factory(2).Coin(), 4);
  Send::SendMsg(SendType::AddCoin, {int32_t{1}, int32_t{5}});
  // The bus logs the type mismatch on sending and the handler logs it again on reading, so one bad
  // message leaves two errors and the pile stays at 700.
  test::ExpectError("Send: AddCoin carries (int, int), declared (int, double)");
  test::ExpectError("FactoryMgr.OnAddCoin: payload argument 1 is int, expected double");
  EXPECT_EQ(Factory(1).Coin(), 700);
  EXPECT_EQ(Only(spy, SendType::FactoryCoinChange).size(), 1u);
}

TEST_F(EconomyTest, PilesRoundHalvesToEvenAndSaveOnlyOnSaveGame) {
  Boot();
  Factory(1).AddCoin(2.5);
  // 2.5 lies halfway between 2 and 3 and goes to the even 2; rounding halves up would give 3.
  EXPECT_EQ(Factory(1).Coin(), 2);
  Factory(1).AddCoin(1.5);
  EXPECT_EQ(Factory(1).Coin(), 4);
  EXPECT_EQ(Saved("Factory_FACTORY_COIN_KEY1"), "<none>");
  Send::SendMsg(SendType::SaveGame);
  EXPECT_EQ(Saved("Factory_FACTORY_COIN_KEY1"), "4");
  // SaveGame writes the untouched factory as well, so an empty pile is stored as 0 instead of
  // having no key.
  EXPECT_EQ(Saved("Factory_FACTORY_COIN_KEY2"), "0");
}

TEST_F(EconomyTest, CollectingAnEmptyPileStillAnnounces) {
  Boot();
  BusSpy spy;
  Send::SendMsg(SendType::CollectCoin);
  EXPECT_EQ(Currency().Gold(), 0);
  EXPECT_EQ(Only(spy, SendType::GoldChange).size(), 1u);
  auto missions = Only(spy, SendType::MissionValueAdd);
  ASSERT_EQ(missions.size(), 1u);
  EXPECT_EQ(missions[0].payload[0].As<MissionType>(), MissionType::Earn);
  EXPECT_EQ(missions[0].payload[1].As<double>(), 0.0);
  Factory(1).AddCoin(42);
  Send::SendMsg(SendType::CollectCoin);
  EXPECT_EQ(Currency().Gold(), 42);
  EXPECT_EQ(Factory(1).Coin(), 0);
}

TEST_F(EconomyTest, NextAndPreviousFactory) {
  Boot();
  FactoryMgr& mgr = FactoryMgr::Instance();
  // True asks for the next factory and false for the previous one; 0 means there is none to go to.
  EXPECT_EQ(mgr.GetNextFactoryID(true), 0);   // nothing open here yet
  EXPECT_EQ(mgr.GetNextFactoryID(false), 0);  // the world's first factory
  Factory(1).UnlockFloor(1);
  EXPECT_EQ(mgr.GetNextFactoryID(true), 2);
  EXPECT_FALSE(mgr.IsShowNextWorld());  // the guide is not finished
  BusSpy spy;
  mgr.SetCurFactoryID(2);
  EXPECT_EQ(Saved("CURRENT_FACTORY_ID_KEY"), "2");
  EXPECT_EQ(Only(spy, SendType::FactoryChange).size(), 1u);
  // With a floor open here, the 0 below comes from the end of the table and not from a closed
  // factory.
  Factory(2).UnlockFloor(1);
  EXPECT_EQ(mgr.GetNextFactoryID(true), 0);  // the last factory of the table
  EXPECT_EQ(mgr.GetNextFactoryID(false), 1);
  EXPECT_FALSE(mgr.IsShowPreWorld());
  // Factory 1 was already the previous one above; it takes the end of the guide to turn
  // IsShowPreWorld true.
  Send::SendMsg(SendType::SkipGudie);
  EXPECT_TRUE(mgr.IsShowPreWorld());
}

TEST_F(EconomyTest, ConfirmedAnnouncementRaisesTheFloorCount) {
  Boot();
  Currency().SetGold(1e6);
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  // The floor itself is open now, but the factory counts it only after the player confirms the
  // announcement.
  EXPECT_EQ(Factory(1).Count(), 0);
  EXPECT_FALSE(Factory(1).IsUnlock());
  BusSpy spy;
  ASSERT_TRUE(NewFloorQueue::Instance().OnOkClick().has_value());
  EXPECT_EQ(Factory(1).Count(), 1);
  EXPECT_EQ(Saved("Factory_FACTORY_FLOOR_KEY1"), "1");
  auto success = Only(spy, SendType::UnlockFloorSuccess);
  ASSERT_EQ(success.size(), 1u);
  EXPECT_EQ(success[0].payload[0].As<int32_t>(), 1);
  EXPECT_EQ(success[0].payload[1].As<FloorState>(), FloorState::Unlock);
  EXPECT_FALSE(NewFloorQueue::Instance().OnOkClick().has_value());
  // A lower index never lowers the count.
  Send::SendMsg(SendType::UnlockFloorSuccess, {int32_t{5}, FloorState::Unlock});
  Send::SendMsg(SendType::UnlockFloorSuccess, {int32_t{4}, FloorState::Unlock});
  EXPECT_EQ(Factory(1).Count(), 5);
  EXPECT_EQ(Factory(1).BoxCapacity(), 5);
}

TEST_F(EconomyTest, ConfirmingAFloorOpensItsOwnFactoryWhateverIsOnScreen) {
  Boot();
  Currency().SetGold(1e18);
  FactoryMgr::Instance().SetCurFactoryID(2);
  Floor(11).TryUnlock(false);
  ASSERT_EQ(Floor(11).State, FloorState::WaitCutDown);
  // Its build finishes while the player looks at factory 1.
  FactoryMgr::Instance().SetCurFactoryID(1);
  // This carries the clock past floor 11's build; as a first floor it then opens by itself,
  // provided the cash covers a second payment, hence the 1e18 above.
  RunFrames(601, 1.0f);
  ASSERT_EQ(Floor(11).State, FloorState::Unlock);
  ASSERT_EQ(NewFloorQueue::Instance().Pending().size(), 1u);
  EXPECT_EQ(NewFloorQueue::Instance().Pending().front().FactoryID, 2);
  BusSpy spy;
  NewFloorQueue::Instance().OnOkClick();
  EXPECT_EQ(Factory(2).Count(), 1);
  EXPECT_EQ(Factory(1).Count(), 0);
  auto success = Only(spy, SendType::UnlockFloorSuccess);
  ASSERT_EQ(success.size(), 1u);
  EXPECT_EQ(success[0].payload[2].As<int32_t>(), 2);
  // Without a factory the message opens the floor of the factory on screen.
  Send::SendMsg(SendType::UnlockFloorSuccess, {int32_t{3}, FloorState::Unlock});
  EXPECT_EQ(Factory(1).Count(), 3);
}

// The game closed with floors 2 and 3 of factory 1 and floor 1 of factory 2 open
// but unconfirmed: the new start announces exactly those, in order.
TEST_F(EconomyTest, OpenFloorsBeyondTheCountAreAnnouncedAgainAtStart) {
  // Boot reads these keys, so they have to be written first. The level keys end in factory and
  // floor index, and a level of 1 marks a floor as open.
  engine::PrefStore& store = engine::PrefStore::Current();
  for (const char* key : {"FACTORY_LEVEL_1_1", "FACTORY_LEVEL_1_2", "FACTORY_LEVEL_1_3", "FACTORY_LEVEL_2_1"})
    store.SetInt(key, 1);
  store.SetString("FLOOR_UNLOCK_TIME_1_4", std::to_string(kStartSeconds));  // building, not open
  store.SetInt("Factory_FACTORY_FLOOR_KEY1", 1);
  Boot();
  const auto& pending = NewFloorQueue::Instance().Pending();
  ASSERT_EQ(pending.size(), 3u);
  const int32_t expected[][2] = {{1, 2}, {1, 3}, {2, 1}};
  for (size_t i = 0; i < pending.size(); ++i) {
    EXPECT_FALSE(pending[i].isItem) << i;
    EXPECT_EQ(pending[i].FactoryID, expected[i][0]) << i;
    EXPECT_EQ(pending[i].Index, expected[i][1]) << i;
  }
  // Each confirmation raises the count of its own factory to the floor's index, so draining the
  // queue leaves 3 and 1.
  while (NewFloorQueue::Instance().OnOkClick()) {
  }
  EXPECT_EQ(Factory(1).Count(), 3);
  EXPECT_EQ(Factory(2).Count(), 1);
}

TEST_F(EconomyTest, ProductLevelRiseShowsTheProductBubble) {
  Boot();
  BusSpy spy;
  Factory(1).CheckProductLevel(1);
  EXPECT_TRUE(spy.Messages().empty());
  Factory(1).CheckProductLevel(3);
  EXPECT_EQ(Factory(1).ProductLevel(), 3);
  EXPECT_EQ(Saved("Factory_PRODUCT_MAX_LEVEL1"), "3");
  ASSERT_EQ(spy.Messages().size(), 1u);
  EXPECT_EQ(spy.Messages()[0].type, SendType::SetItemBubble);
  EXPECT_TRUE(spy.Messages()[0].payload[0].As<const NewFloorInfo*>().has_value());
}

TEST_F(EconomyTest, LastFloorHintNeedsCashAndNoBuild) {
  Boot();
  FactoryMgr& mgr = FactoryMgr::Instance();
  EXPECT_TRUE(mgr.IsLastFloorCanUnlock());  // floor 1 is free
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  // False gives the floor to open next, true the last one already open.
  EXPECT_EQ(Factory(1).GetLastFloor(false), &Floor(2));
  EXPECT_EQ(Factory(1).GetLastFloor(true), &Floor(1));
  EXPECT_FALSE(mgr.IsLastFloorCanUnlock());
  Currency().SetGold(16000);
  EXPECT_TRUE(mgr.IsLastFloorCanUnlock());
  // This pays 8000 to start the build and leaves 8000, enough for the remaining payment, so the
  // hint now goes off because of the build and not for lack of cash.
  Floor(2).TryUnlock(false);
  EXPECT_FALSE(mgr.IsLastFloorCanUnlock());
}

TEST_F(EconomyTest, WorldCompletionDependsOnTheWorld) {
  // All three worlds cover factories 1 and 2, so the saved world id alone decides which completion
  // rule applies.
  tables_["world"] =
      "w\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n103\t1\ta\t1\t2\n104\t1\tb\t1\t2\n105\t1\tc\t1\t"
      "2\n";
  engine::PrefStore::Current().SetInt("CUR_WORLD_ID_KEY", 104);
  Boot();
  FactoryMgr& mgr = FactoryMgr::Instance();
  BusSpy spy;
  EXPECT_FALSE(mgr.CheckAllComplete());
  // Ids 1 to 20 are the floors of both factories. Each gets the top level, 25, and as many resets
  // as its Index, which is the limit for a floor.
  for (int32_t id = 1; id <= 20; ++id) {
    Floor(id).SetLevel(25);
    Floor(id).SetPrestigeLv(Floor(id).Index);
  }
  EXPECT_TRUE(Factory(1).IsFinished());
  EXPECT_TRUE(mgr.CheckAllComplete());
  EXPECT_EQ(Only(spy, SendType::TryResetWorld).size(), 1u);
}

TEST_F(EconomyTest, FinishedFactoryNeedsEveryResetOfEveryFloor) {
  Boot();
  for (int32_t id = 1; id <= 10; ++id) {
    Floor(id).SetLevel(25);
    Floor(id).SetPrestigeLv(Floor(id).Index);
  }
  // Takes one reset from one floor, 9 instead of 10, which must be enough to keep the factory
  // unfinished.
  Floor(10).SetPrestigeLv(9);
  EXPECT_FALSE(Factory(1).IsFinished());
  // Worlds before 104 never complete; from 105 on always.
  EXPECT_FALSE(FactoryMgr::Instance().CheckAllComplete());
}

TEST_F(EconomyTest, FlyingBonusAndTimeWarpScaleWithTotalIncome) {
  Boot();
  FactoryMgr& mgr = FactoryMgr::Instance();
  mgr.TotalPerSecondIncome = 25.5;
  EXPECT_EQ(mgr.FlyGold(), 25.5 * 300);
  // A one-hour time warp pays the plain income of that hour.
  Currency().AddCoin(mgr.TotalPerSecondIncome * 3600);
  EXPECT_EQ(Currency().Gold(), 91800);
}

TEST_F(EconomyTest, PlayMinutesCountOnlyWithIncome) {
  Boot();
  TimeMgr& time = TimeMgr::Instance();
  for (int i = 0; i < 200; ++i) {
    engine::Time::BeginFrame(1.0f);
    time.Update();
  }
  // 200 seconds without income count for nothing and aren't carried over: together with the 120
  // below they would make 5 minutes instead of 2.
  EXPECT_EQ(time.CountMinute(), 0);
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  BusSpy spy;
  for (int i = 0; i < 120; ++i) {
    engine::Time::BeginFrame(1.0f);
    time.Update();
  }
  EXPECT_EQ(time.CountMinute(), 2);
  auto missions = Only(spy, SendType::MissionValueAdd);
  ASSERT_EQ(missions.size(), 2u);
  EXPECT_EQ(missions[0].payload[0].As<MissionType>(), MissionType::PlayTime);
}

}  // namespace
}  // namespace bw::test
