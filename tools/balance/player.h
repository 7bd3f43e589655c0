// The simulated player. At every visit it collects the pile, completes the
// achievements and missions it can, spends its diamonds (CEO hires and
// levels, epic research, then a diamond skip of a running build and a boost
// while none runs), starts every build it can afford, then buys whatever
// adds the most income per cash (saving for it when it is not affordable yet)
// and spends stars the same way; with ads it watches one offered rewarded ad
// per visit, after the main screen's rewards it takes first (MetaReward:
// the flying bonus lives only 30 s) and before the spin wheel, which is
// always on offer (a visit in the game follows each spin). Then it looks at the factory that earns most.
// New-floor announcements are confirmed at once on the floor's own factory. It presses the player's controls
// (src/actions), so it pays and collects as a player does.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "balance_options.h"
#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "meta_rewards.h"

namespace bw::balance {

class RunRecorder;
class SceneStandIn;
class ShopList;
struct Offer;

class Player {
 public:
  // Seconds between the visits of each profile.
  static constexpr double kActivePeriod = 5.0;
  static constexpr double kIdlePeriod = 1800.0;
  // The active player looks into the research window once a minute, not at every visit.
  static constexpr double kResearchPeriod = 60.0;
  // One rewarded ad keeps the game in the background this long.
  static constexpr double kAdSeconds = 30.0;

  Player(const BalanceOptions& options, SceneStandIn& scene, ShopList& shop, RunRecorder& recorder);
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  // One visit at game second `now`; returns the game second of the next one.
  double Act(double now);
  // True while an ad plays: the game is in the background and the factory earns nothing.
  bool WatchingAd(double now) const { return now < adEnds_; }
  // Presses OK on every new-floor announcement, on the floor's own factory.
  void ConfirmNewFloors(double now);

  int32_t AdsWatched() const { return adsWatched_; }
  int32_t Purchases() const { return purchases_; }
  // What the diamonds went to, and the missions that paid them.
  struct DiamondUse {
    int32_t missions = 0, ceoHires = 0, ceoLevels = 0, epicLevels = 0, skips = 0, boosts = 0;
  };
  const DiamondUse& Diamonds() const { return diamondUse_; }
  // The main screen's rewards the player takes, in the order it asks them.
  const std::vector<std::unique_ptr<MetaReward>>& Rewards() const { return rewards_; }

 private:
  void OnAchievementCanComplete(Payload objs);
  void Collect();
  void CompleteAchievements();
  void CompleteMissions();
  void SpendDiamonds();
  void SkipBuilds();
  void BuyBoost();
  void SpendCash();
  void SpendStars();
  bool Buy(const Offer& offer);
  // With ads: watches the first ad on offer (a reset, a build skip, a free research level).
  bool WatchAd();
  // Takes the main screen's rewards on offer, those always offered or the others; true when one
  // played an ad (the rest wait for the next visit).
  bool TakeRewards(bool alwaysOffered);
  bool WatchResetAd();
  bool WatchSkipAd();
  bool WatchResearchAd();
  void ChooseScreen();
  void Trace(const char* what, int32_t factoryID, int32_t index, int32_t level, double price,
             double gain) const;
  // Runs `action` with the factory on screen, as a player switching there for a moment.
  template <typename Action>
  auto OnFactory(int32_t factoryID, Action&& action);

  PlayerProfile profile_;
  bool ads_;
  bool trace_;
  SceneStandIn& scene_;
  ShopList& shop_;
  RunRecorder& recorder_;
  double now_ = 0.0;
  double nextVisit_ = 0.0;
  double adEnds_ = 0.0;
  double nextResearch_ = 0.0;
  // The achievement badge: set when some achievement reached its goal.
  bool achievementReady_ = false;
  int32_t adsWatched_ = 0;
  int32_t purchases_ = 0;
  DiamondUse diamondUse_;
  std::vector<std::unique_ptr<MetaReward>> rewards_;
  MsgSubscriptions subs_;
};

}  // namespace bw::balance
