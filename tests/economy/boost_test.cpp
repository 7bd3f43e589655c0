/*
 * Checks the multiplier boosts, auto collect, double speed and the flying bonus against time that
 * the test supplies. RunFrames moves the manual clock along with the managers, while the loops
 * over Update(1.0f) pass seconds through the argument alone and leave the clock at kStartSeconds.
 * Multiplier boosts start from AddTime, AddBoost or saved times; auto collect and double speed are
 * switched by bus messages.
 */
#include <set>

#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

TEST_F(EconomyTest, NoBoostMeansTimesOne) {
  Boot();
  EXPECT_EQ(BoostMgr::Instance().GetTotalMul(), 1.0f);
  EXPECT_FALSE(BoostMgr::Instance().GetBoostMulDes().has_value());
  EXPECT_EQ(BoostMgr::Instance().TimerList().size(), 9u);
  // The timer exists even though the table has no x4 row, and its neutral multiple is 1.
  EXPECT_EQ(BoostMgr::Instance().GetTimer(BoostType::Boost_x4)->multiple, 1.0f);  // no row of that kind
}

TEST_F(EconomyTest, RunningMultipliersAddUp) {
  Boot();
  BoostMgr& boosts = BoostMgr::Instance();
  boosts.AddTime(BoostType::Boost_x2, 300);
  boosts.AddTime(BoostType::Boost_x10, 60);
  // Multipliers are summed, 2 + 10 = 12, not multiplied to 20.
  EXPECT_EQ(boosts.GetTotalMul(), 12.0f);
  EXPECT_EQ(boosts.GetBoostMulDes(), "x12");
  BusSpy spy;
  // 61 seconds outlast the 60 second x10 boost but not the 300 second x2, so the total changes
  // once, from 12 to 2.
  RunFrames(61, 1.0f);
  EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
  EXPECT_EQ(Only(spy, SendType::TotalBoostMulChange).size(), 1u);
  auto ticks = Only(spy, SendType::BoostTime);
  ASSERT_FALSE(ticks.empty());
  EXPECT_EQ(ticks[0].payload[0].As<BoostType>().has_value(), true);
  EXPECT_TRUE(ticks[0].payload[1].As<int64_t>().has_value());
  EXPECT_TRUE(ticks[0].payload[2].As<float>().has_value());
}

TEST_F(EconomyTest, SecondPurchaseExtendsInsteadOfStacking) {
  Boot();
  BoostMgr& boosts = BoostMgr::Instance();
  BusSpy spy;
  boosts.AddBoost(1, true, true);
  boosts.AddBoost(1, true, true);
  BoostTimer& x2 = *boosts.GetTimer(BoostType::Boost_x2);
  // TotalTime is the moment the boost ends, not a length: two purchases of 300 seconds put it 600
  // seconds after the start.
  EXPECT_EQ(x2.TotalTime(), kStartSeconds + 600);
  EXPECT_EQ(x2.LastTime(), kStartSeconds);
  EXPECT_EQ(Saved("BoostTotalTime_Boost_x2"), std::to_string(kStartSeconds + 600));
  EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
  EXPECT_EQ(boosts.GetInfo(1)->BoostBackpack(), 0);
  // The two calls send four backpack messages, although the count ends at 0.
  EXPECT_EQ(Only(spy, SendType::BoostBackpackChange).size(), 4u);
  boosts.AddBoost(99, true, true);  // no such row
  EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
}

TEST_F(EconomyTest, UsingAnEmptyBackpackStartsNothing) {
  Boot();
  BoostMgr::Instance().GetInfo(2)->Use(1);
  test::ExpectError("Not much boost_2");
  EXPECT_FALSE(BoostMgr::Instance().GetTimer(BoostType::Boost_x5)->inUse);
}

TEST_F(EconomyTest, BoostThatEndedWhileClosedIsOverAtStart) {
  // Saved times have to be stored before Boot(). The x5 boost ended 10 seconds before the start,
  // while x2 still has 100 seconds to run.
  engine::PrefStore::Current().SetString("BoostTotalTime_Boost_x5", std::to_string(kStartSeconds - 10));
  engine::PrefStore::Current().SetString("BoostLastTime_Boost_x5", std::to_string(kStartSeconds - 500));
  engine::PrefStore::Current().SetString("BoostTotalTime_Boost_x2", std::to_string(kStartSeconds + 100));
  engine::PrefStore::Current().SetString("BoostLastTime_Boost_x2", std::to_string(kStartSeconds - 50));
  Boot();
  BoostMgr& boosts = BoostMgr::Instance();
  EXPECT_FALSE(boosts.GetTimer(BoostType::Boost_x5)->inUse);
  EXPECT_TRUE(boosts.GetTimer(BoostType::Boost_x2)->inUse);
  EXPECT_EQ(boosts.GetTotalMul(), 2.0f);
  // What was left at the last save, smallest first.
  auto periods = boosts.GetUseTimeDic();
  ASSERT_EQ(periods.size(), 2u);
  // Time left is the saved end minus the last save: 100 + 50 = 150 seconds for x2 and 500 - 10 =
  // 490 for x5, which is listed although it is over by now.
  EXPECT_EQ(periods[0], (std::pair<float, int64_t>{2.0f, 150}));
  EXPECT_EQ(periods[1], (std::pair<float, int64_t>{5.0f, 490}));
  Send::SendMsg(SendType::SaveGame);
  // Saving moves the last time up to the present clock.
  EXPECT_EQ(Saved("BoostLastTime_Boost_x2"), std::to_string(kStartSeconds));
}

TEST_F(EconomyTest, AutoCollectLastsItsResearchMinutes) {
  engine::PrefStore::Current().SetInt("16_UpgradeLv", 2);  // AutoCollectTime +2 minutes
  Boot();
  BoostMgr& boosts = BoostMgr::Instance();
  EXPECT_EQ(boosts.extraAutoTime, 120.0f);
  Send::SendMsg(SendType::AutoCollectOpen, {true});
  // 600 seconds without research plus the 120 from two levels.
  EXPECT_EQ(boosts.GetCollectTime(), 720);
  BusSpy spy;
  for (int i = 0; i < 800; ++i) boosts.Update(1.0f);
  // One collection per second until the 720 are used up; the other 80 updates collect nothing.
  EXPECT_EQ(Only(spy, SendType::CollectCoin).size(), 720u);
  EXPECT_FALSE(boosts.AutoCollect);
  auto closes = Only(spy, SendType::AutoCollectOpen);
  // The spy was created after the opening message, so the one left is the closing message sent
  // when the time ran out.
  ASSERT_EQ(closes.size(), 1u);
  EXPECT_EQ(closes[0].payload[0].As<bool>(), false);
}

TEST_F(EconomyTest, DoubleSpeedEndsAfterFiveMinutes) {
  Boot();
  BoostMgr& boosts = BoostMgr::Instance();
  Send::SendMsg(SendType::SpeedBoostOpen, {true});
  EXPECT_TRUE(boosts.DoubleSpeed);
  // Stops one second short of the 300, to pin down the exact update that ends it.
  for (int i = 0; i < 299; ++i) boosts.Update(1.0f);
  EXPECT_EQ(boosts.GetSpeedTime(), 1);
  EXPECT_TRUE(boosts.DoubleSpeed);
  boosts.Update(1.0f);
  EXPECT_FALSE(boosts.DoubleSpeed);
}

TEST_F(EconomyTest, FlyingBonusWaitsForTheGuideAndAMinute) {
  Boot();
  BoostMgr& boosts = BoostMgr::Instance();
  BusSpy spy;
  for (int i = 0; i < 120; ++i) boosts.Update(1.0f);
  EXPECT_TRUE(Only(spy, SendType::ShowFlyReward).empty());
  Send::SendMsg(SendType::SkipGudie);
  // The minute has already passed while the guide was running, so the first update after the skip
  // shows the bonus.
  boosts.Update(1.0f);
  EXPECT_EQ(Only(spy, SendType::ShowFlyReward).size(), 1u);
  // While one bonus is on show, even two more minutes do not bring another.
  for (int i = 0; i < 120; ++i) boosts.Update(1.0f);
  EXPECT_EQ(Only(spy, SendType::ShowFlyReward).size(), 1u);
  Send::SendMsg(SendType::HideFlyReward);
  for (int i = 0; i < 60; ++i) boosts.Update(1.0f);
  EXPECT_EQ(Only(spy, SendType::ShowFlyReward).size(), 2u);
}

// A running boost is never offered again; with both running only the cash is left.
TEST_F(EconomyTest, TheFlyingBonusOffersOnlyWhatIsNotRunning) {
  using T = FlyRewardType;
  struct Case {
    bool autoCollect, doubleSpeed;
    std::set<T> offers;
  } cases[] = {{false, false, {T::Coin, T::Boost, T::AutoCollect}},
               {true, false, {T::Coin, T::Boost}},
               {false, true, {T::Coin, T::AutoCollect}},
               {true, true, {T::Coin}}};
  Boot();
  BoostMgr& boosts = BoostMgr::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "auto " << c.autoCollect << " speed " << c.doubleSpeed);
    // Both switches are sent for each case, false included, so nothing carries over from the case
    // before.
    Send::SendMsg(SendType::AutoCollectOpen, {c.autoCollect});
    Send::SendMsg(SendType::SpeedBoostOpen, {c.doubleSpeed});
    std::set<T> drawn;
    // The draw is random, so the set of 200 results is compared: a forbidden offer and an allowed
    // one that never comes up both show as a difference.
    for (int i = 0; i < 200; ++i) drawn.insert(boosts.DrawFlyReward());
    EXPECT_EQ(drawn, c.offers);
  }
}

}  // namespace
}  // namespace bw::test
