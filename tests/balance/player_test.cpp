#include "player.h"

#include "balance_model_fixture.h"
#include "economy/boost_mgr.h"
#include "features/mission_mgr.h"
#include "features/sign_mgr.h"
#include "features/tip_mgr.h"
#include "run_recorder.h"
#include "scene_stand_in.h"
#include "shop_list.h"

namespace bw::balance {
namespace {

class PlayerTest : public BalanceModelTest {
 protected:
  BalanceOptions Options(bool ads) {
    BalanceOptions options;
    options.ads = ads;
    return options;
  }
  // A player taking only the reward `name`.
  struct OneReward {
    OneReward(BalanceOptions options, const std::string& name) : options_(std::move(options)) {
      options_.rewards = {name};
      player = std::make_unique<Player>(options_, scene, shop, recorder);
    }
    const MetaReward::Tally& tally() const { return player->Rewards().at(0)->tally(); }
    BalanceOptions options_;
    SceneStandIn scene;
    ShopList shop;
    RunRecorder recorder;
    std::unique_ptr<Player> player;
  };
  std::optional<double> Milestone(const RunRecorder& recorder, const std::string& name) {
    for (const auto& [key, time] : recorder.Milestones())
      if (key == name) return time;
    return std::nullopt;
  }
};

TEST_F(PlayerTest, ConfirmsANewFactorysFirstFloorOnThatFactoryAndLooksBack) {
  SceneStandIn scene;
  ShopList shop;
  RunRecorder recorder;
  Player player(Options(false), scene, shop, recorder);
  player.Act(0.0);
  ASSERT_EQ(Factory(0).Count(), 1);

  // Factory 2's first floor opens by its timer while factory 1 is on screen.
  FloorInfo& first = Floor(1, 0);
  CurrencyMgr::Instance().SetGold(4.0 * first.GetUnlockCost() + 1.0);
  first.TryUnlock(false);
  // TotalUnlockTime is in minutes: a value of 1.5 gives 90 + 2 one-second steps. The extra two
  // cover the fraction lost in the cast and carry the model past the end of the timer.
  RunModel(static_cast<int32_t>(first.TotalUnlockTime * 60.0f) + 2);
  ASSERT_EQ(first.State, FloorState::Unlock);
  player.ConfirmNewFloors(1000.0);

  // Pressed on factory 1, the OK would leave factory 2 counting no floor and producing nothing.
  EXPECT_EQ(Factory(1).Count(), 1);
  // Confirming needs factory 2 on screen, so this shows that the player went back to factory 1
  // afterwards.
  EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), Factory(0).FactoryID);
  EXPECT_EQ(Milestone(recorder, "factory2"), 1000.0);
}

TEST_F(PlayerTest, SavesForABuiltFloorsFinalPaymentBeforeAnythingElse) {
  SceneStandIn scene;
  ShopList shop;
  RunRecorder recorder;
  Player player(Options(false), scene, shop, recorder);
  player.Act(0.0);
  FloorInfo& second = Floor(0, 1);
  CurrencyMgr::Instance().SetGold(second.GetUnlockCost());
  player.Act(5.0);
  ASSERT_EQ(second.State, FloorState::WaitCutDown) << "a build starts as soon as it is affordable";
  RunModel(static_cast<int32_t>(second.TotalUnlockTime * 60.0f) + 2);
  ASSERT_EQ(second.State, FloorState::CompleteCutDown);

  // Enough for floor 1's next levels, not for the final payment: nothing is bought.
  const int32_t level = Floor(0, 0).Level();
  CurrencyMgr::Instance().SetGold(second.GetUnlockCost() - 1.0);
  // Without this precondition an unchanged level could simply mean that the upgrade was too
  // expensive.
  ASSERT_GE(CurrencyMgr::Instance().Gold(), Floor(0, 0).GetUpgradeCost());
  player.Act(200.0);
  EXPECT_EQ(Floor(0, 0).Level(), level);
  EXPECT_EQ(second.State, FloorState::CompleteCutDown);

  CurrencyMgr::Instance().SetGold(second.GetUnlockCost());
  player.Act(205.0);
  EXPECT_EQ(second.State, FloorState::Unlock);
  EXPECT_EQ(Factory(0).Count(), 2);
}

TEST_F(PlayerTest, CollectsTheMissionsReadyAtAVisitAndCountsWhatTheyPaid) {
  SceneStandIn scene;
  ShopList shop;
  RunRecorder recorder;
  Player player(Options(false), scene, shop, recorder);
  player.Act(0.0);
  ASSERT_EQ(MissionMgr::Instance().GetMissionInfo(0)->m_dataID, 1);
  Send::SendMsg(SendType::MissionValueAdd, {MissionType::ReachFloor, 2.0, int32_t{1}});
  player.Act(5.0);
  EXPECT_EQ(player.Diamonds().missions, 1);
  EXPECT_EQ(MissionMgr::Instance().GetMissionInfo(0)->m_dataID, 3) << "refilled with the next floor mission";
  EXPECT_EQ(MissionMgr::Instance().CompleteCount, 0);
}

TEST_F(PlayerTest, WithAdsResetsAFloorAtTheTopAndEarnsNothingWhileTheAdPlays) {
  SceneStandIn scene;
  ShopList shop;
  RunRecorder recorder;
  Player player(Options(true), scene, shop, recorder);
  OpenFirstFloor();
  FloorInfo& first = Floor(0, 0);
  first.SetLevel(25);
  first.RefreshData();
  ASSERT_TRUE(first.CanReset());

  const double next = player.Act(0.0);
  EXPECT_EQ(first.PrestigeLv(), 1);
  EXPECT_EQ(first.Level(), 1);
  EXPECT_EQ(next, Player::kAdSeconds);
  // The end of the ad is exclusive: it still plays one second before `next` and is over exactly at
  // `next`.
  EXPECT_TRUE(player.WatchingAd(next - 1.0));
  EXPECT_FALSE(player.WatchingAd(next));
  EXPECT_EQ(player.AdsWatched(), 1);
}

// The flying bonus is taken for an ad as soon as a visit finds it; without ads
// the offer is closed, which still restarts the minute's wait.
TEST_F(PlayerTest, TakesTheFlyingBonusForAnAdAndClosesItWithout) {
  OpenFirstFloor();
  double now = 0.0;
  for (bool ads : {true, false}) {
    SCOPED_TRACE(ads ? "ads" : "no ads");
    SceneStandIn scene;
    ShopList shop;
    RunRecorder recorder;
    BalanceOptions options = Options(ads);
    options.rewards = {"fly"};
    Player player(options, scene, shop, recorder);
    BoostMgr& boosts = BoostMgr::Instance();
    // A boost the first case took ends first.
    Send::SendMsg(SendType::AutoCollectOpen, {false});
    Send::SendMsg(SendType::SpeedBoostOpen, {false});
    while (!boosts.IsShowFly) boosts.Update(1.0f);
    const double amount = FactoryMgr::Instance().FlyGold();
    ASSERT_GT(amount, 0.0);
    const double cash = CurrencyMgr::Instance().Gold();
    const int32_t adsBefore = player.AdsWatched();

    player.Act(now);
    EXPECT_FALSE(boosts.IsShowFly) << "the tap hides the bonus";
    const MetaReward::Tally& tally = player.Rewards().at(0)->tally();
    EXPECT_EQ(tally.offered, 1);
    EXPECT_EQ(tally.taken, ads ? 1 : 0);
    EXPECT_EQ(player.AdsWatched() - adsBefore, ads ? 1 : 0);
    EXPECT_EQ(player.WatchingAd(now + Player::kAdSeconds - 1.0), ads);
    const bool boosted = boosts.DoubleSpeed || boosts.AutoCollect;
    EXPECT_EQ(tally.boosts, boosted ? 1 : 0);
    if (ads && !boosted) {
      EXPECT_NEAR(tally.cash, amount, 1.0) << "the cash is paid in whole coins";
    }
    if (!ads) {
      EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash);
    }
    now += 100.0;
  }
}

// A gift is opened at the visit that finds it: a cash gift collected, ten
// times over for the gift ad, a chest sold. Either way the tip
// goes back to its family, or gifts would stop once two were on screen.
TEST_F(PlayerTest, CollectsGiftsAndSellsChestsGivingTheTipBack) {
  OpenFirstFloor();
  const double income = FactoryMgr::Instance().TotalPerSecondIncome;
  ASSERT_GT(income, 0.0);
  const struct {
    const char* name;
    bool ads;
    bool chest;
    double factor;  // of 10 to 29 seconds of income
    int32_t adsWatched;
  } cases[] = {
      {"cash, ads", true, false, 0.3 * 10.0, 1},
      {"cash, no ads", false, false, 0.3, 0},
      {"chest", false, true, 3.0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OneReward p(Options(c.ads), "gift");
    TipGift& gifts = TipMgr::Instance().tipGift;
    // The next step brings the one gift asked for (a first roll is always cash).
    gifts.curTime = c.chest ? 0.0f : gifts.giftTime;
    gifts.firstGift = true;
    gifts.curGoldTime = c.chest ? gifts.goldTime : 0.0f;
    TipMgr::Instance().Update(1.0f);
    ASSERT_EQ(gifts.curShowCount, 1);

    p.player->Act(0.0);
    EXPECT_EQ(gifts.curShowCount, 0);
    EXPECT_EQ(p.tally().taken, 1);
    EXPECT_EQ(p.player->AdsWatched(), c.adsWatched);
    EXPECT_GE(p.tally().cash, 10 * income * c.factor * 0.99);
    EXPECT_LE(p.tally().cash, 29 * income * c.factor * 1.01);
  }
}

// The sign-in is claimed at the first visit of each calendar day, and only then.
TEST_F(PlayerTest, ClaimsTheSignInOncePerCalendarDay) {
  OneReward p(Options(false), "sign");
  const struct {
    double hoursLater;
    int32_t signDay;
  } visits[] = {{0.0, 1}, {0.1, 1}, {24.0, 2}, {24.1, 2}, {72.0, 3}};
  double hours = 0.0;
  for (const auto& visit : visits) {
    clock_->AdvanceSeconds(static_cast<float>((visit.hoursLater - hours) * 3600.0));
    hours = visit.hoursLater;
    p.player->Act(hours * 3600.0);
    EXPECT_EQ(SignMgr::Instance().SignDay(), visit.signDay) << visit.hoursLater << " h";
  }
  EXPECT_EQ(p.tally().taken, 3);
  EXPECT_GT(p.tally().cash, 0.0);
  EXPECT_EQ(p.player->AdsWatched(), 0) << "the sign-in is free";
}

// The wheel costs an ad and is always there: it waits until no other ad is
// on offer, and without ads it is never spun.
TEST_F(PlayerTest, SpinsTheWheelOnlyWhenNoOtherAdIsOffered) {
  OpenFirstFloor();
  OneReward without(Options(false), "spin");
  without.player->Act(0.0);
  EXPECT_EQ(without.tally().offered, 0);

  OneReward p(Options(true), "spin");
  // At the start the research window offers free levels: those ads come first.
  double now = p.player->Act(0.0);
  EXPECT_EQ(p.player->AdsWatched(), 1);
  EXPECT_EQ(p.tally().offered, 0);
  double spunAt = 0.0;
  for (int visit = 0; visit < 500 && p.tally().taken == 0; ++visit) {
    clock_->AdvanceSeconds(static_cast<float>(now - spunAt));
    spunAt = now;
    now = p.player->Act(now);
  }
  ASSERT_EQ(p.tally().taken, 1);
  EXPECT_GT(p.tally().cash + p.tally().diamonds, 0.0);
  // The turn plays in the game: a visit's time after the ad before the next spin.
  EXPECT_EQ(now, spunAt + Player::kAdSeconds + Player::kActivePeriod);
  EXPECT_FALSE(p.player->WatchingAd(now - 1.0));
}

}  // namespace
}  // namespace bw::balance
