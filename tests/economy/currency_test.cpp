/*
 * Checks the player's amounts from a first start through loading, rounding, saving and the
 * messages they send. Setting an amount rounds it to a whole number, stores it as text and
 * announces the change. Only the coin calls also feed the missions, and their mission message
 * follows GoldChange.
 */
#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "refdata/mission_type.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

TEST_F(EconomyTest, FreshPlayerStartsWithNothing) {
  Boot();
  EXPECT_EQ(Currency().Gold(), 0);
  EXPECT_EQ(Currency().Diamond(), 0);
  EXPECT_EQ(Currency().Star(), 0);
  EXPECT_EQ(GradeMgr::Instance().m_curGrade, 1);
  EXPECT_EQ(GradeMgr::Instance().m_maxExp, 200);
  EXPECT_EQ(ScoreMgr::Instance().m_bestScore, 0);
  EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
  EXPECT_EQ(FactoryMgr::Instance().CurWorldID(), 100);
  for (const auto& factory : FactoryMgr::Instance().Factories()) {
    EXPECT_EQ(factory->Coin(), 0);
    EXPECT_EQ(factory->RoboticInfo->Level(), 1);
  }
  // No floor is open, so the total income drops from its start value 10 to 0.
  EXPECT_EQ(FactoryMgr::Instance().TotalPerSecondIncome, 0);
  EXPECT_EQ(Floor(1).GetUnlockCost(), 0);
  EXPECT_TRUE(Floor(1).IsFreeFloor());
}

TEST_F(EconomyTest, SavedAmountsLoadAndBadTextReadsZero) {
  // Amounts are stored as strings but the grade as an int, and all of them must be there before
  // Boot() loads them.
  engine::PrefStore::Current().SetString("Gold", "1234");
  engine::PrefStore::Current().SetString("Diamond", "lots");
  engine::PrefStore::Current().SetString("Star", "7");
  engine::PrefStore::Current().SetInt("Grade", 3);
  Boot();
  EXPECT_EQ(Currency().Gold(), 1234);
  EXPECT_EQ(Currency().Diamond(), 0);
  test::ExpectError("lots Error:");
  EXPECT_EQ(Currency().Star(), 7);
  EXPECT_EQ(GradeMgr::Instance().m_maxExp, 400);
}

TEST_F(EconomyTest, GoldRoundsHalvesToEvenAndReportsTheRequestedChange) {
  Boot();
  struct Case {
    double set;
    double stored;
    const char* saved;
  };
  const Case cases[] = {{10.5, 10, "10"}, {11.5, 12, "12"}, {2.4, 2, "2"}, {-2.5, -2, "-2"}, {3.6, 4, "4"}};
  for (const Case& c : cases) {
    // Resets the amount before the spy exists, so each case starts from 0 and records one change
    // only.
    Currency().SetGold(0);
    BusSpy spy;
    Currency().SetGold(c.set);
    EXPECT_EQ(Currency().Gold(), c.stored) << c.set;
    EXPECT_EQ(Saved("Gold"), c.saved) << c.set;
    auto changes = Only(spy, SendType::GoldChange);
    ASSERT_EQ(changes.size(), 1u);
    // The first value is the change as asked for, such as 10.5; the second is the rounded amount
    // now held, 10.
    EXPECT_EQ(changes[0].payload[0].As<double>(), c.set);
    EXPECT_EQ(changes[0].payload[1].As<double>(), c.stored);
  }
}

TEST_F(EconomyTest, DiamondsAndStarsRoundSaveAndAnnounce) {
  Boot();
  BusSpy spy;
  Currency().AddDiamond(7.5);
  Currency().MinusDiamond(2);
  Currency().SetStar(4.5);
  Currency().MinusStar(1);
  // 7.5 rounds to the even 8, and 8 - 2 = 6.
  EXPECT_EQ(Currency().Diamond(), 6);
  EXPECT_EQ(Saved("Diamond"), "6");
  // 4.5 rounds to the even 4, and 4 - 1 = 3.
  EXPECT_EQ(Currency().Star(), 3);
  EXPECT_EQ(Saved("Star"), "3");
  EXPECT_EQ(Only(spy, SendType::DiamondChange).size(), 2u);
  EXPECT_EQ(Only(spy, SendType::StarChange).size(), 2u);
  EXPECT_TRUE(Only(spy, SendType::MissionValueAdd).empty());
  EXPECT_TRUE(Only(spy, SendType::DiamondChange)[0].payload.empty());
}

TEST_F(EconomyTest, CoinChangesFeedTheEarnAndSpendMissions) {
  Boot();
  BusSpy spy;
  Currency().AddCoin(100);
  Currency().MinusCoin(-5);
  Currency().MinusCoin(30);
  // Taking away -5 adds 5, so the gold goes 100, 105, 75. The Spend mission still receives a
  // positive 5.
  EXPECT_EQ(Currency().Gold(), 75);
  auto missions = Only(spy, SendType::MissionValueAdd);
  // Stops the test here on a wrong count, since the loop below indexes three messages.
  ASSERT_EQ(missions.size(), 3u);
  const std::pair<MissionType, double> expected[] = {
      {MissionType::Earn, 100}, {MissionType::Spend, 5}, {MissionType::Spend, 30}};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(missions[i].payload[0].As<MissionType>(), expected[i].first);
    EXPECT_EQ(missions[i].payload[1].As<double>(), expected[i].second);
    EXPECT_EQ(missions[i].payload[2].As<int32_t>(), 0);
  }
  // GoldChange comes before the mission message.
  EXPECT_EQ(spy.Messages()[0].type, SendType::GoldChange);
}

}  // namespace
}  // namespace bw::test
