#include "balance_run.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

#include "core/msg_subscriptions.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "engine/log/debug.h"
#include "engine/time/clock.h"
#include "features/tip_mgr.h"
#include "model_boot.h"
#include "player.h"
#include "scene_stand_in.h"
#include "shop_list.h"

namespace bw::balance {

namespace {

// The world moves in steps as long as the shortest wait of the player (a visit or
// an ad), so every visit falls on a step. Build timers are measured on the clock
// and checked once per step, and production is paid per step, so longer steps
// change no outcome, only the seconds at which a build is seen to finish.
float StepFor(PlayerProfile profile) {
  return static_cast<float>(profile == PlayerProfile::Active ? Player::kActivePeriod : Player::kAdSeconds);
}

// Adds up every rise of the diamonds as it happens, so a gain spent in the
// same visit still counts.
class DiamondGains {
 public:
  explicit DiamondGains(double& total) : total_(total), last_(CurrencyMgr::Instance().Diamond()) {
    subs_.Add<&DiamondGains::OnDiamondChange>(SendType::DiamondChange, this);
  }
  DiamondGains(const DiamondGains&) = delete;
  DiamondGains& operator=(const DiamondGains&) = delete;

 private:
  void OnDiamondChange(Payload) {
    const double now = CurrencyMgr::Instance().Diamond();
    if (now > last_) total_ += now - last_;
    last_ = now;
  }

  double& total_;
  double last_;
  MsgSubscriptions subs_;
};

void ReportErrors() {
  engine::Debug::SetEchoToStderr(true);
  for (const engine::LogEntry& entry : engine::Debug::Entries())
    if (entry.level == engine::LogLevel::Error) std::cerr << entry.text << "\n";
}

}  // namespace

std::optional<RunResult> RunBalance(const BalanceOptions& options) {
  // The model logs table loads and every floor it opens; only errors are shown, after the run.
  engine::Debug::SetEchoToStderr(false);
  engine::ManualClock* clock = BootModel(options.assetsDir, options.seed);
  if (!clock) {
    ReportErrors();
    return std::nullopt;
  }

  const double end = options.hours * 3600.0;
  RunResult result{options, RunRecorder()};
  SceneStandIn scene;
  ShopList shop;
  Player player(options, scene, shop, result.recorder);

  DiamondGains gains(result.diamondsEarned);
  const float step = StepFor(options.profile);
  double now = 0.0;
  double nextVisit = 0.0;
  while (now < end) {
    if (now >= nextVisit) nextVisit = player.Act(now);
    clock->AdvanceSeconds(step);
    FactoryMgr::Instance().Update(step);
    // An ad puts the game in the background: its frame timers (the flying
    // bonus's minute, the speed boost, auto-collect, the tip column's gifts and
    // hints) wait with the factory.
    if (!player.WatchingAd(now)) {
      BoostMgr::Instance().Update(step);
      TipMgr::Instance().Update(step);
      scene.Step(step);
    }
    now += step;
    player.ConfirmNewFloors(now);
    result.recorder.Observe(now, shop.CheapestCashPrice(), player.WatchingAd(now));
  }
  result.recorder.CheckFinished(now);
  result.recorder.Finish(now);
  ReportErrors();
  if (options.trace)
    for (const DrySpell& spell : result.recorder.DrySpells())
      if (spell.length > std::max(spell.buildTimer, RunRecorder::kDryAllowance))
        std::fprintf(stderr, "dry spell at %.0f s: %.0f s without anything affordable, build timer %.0f s\n",
                     spell.start, spell.length, spell.buildTimer);
  result.adsWatched = player.AdsWatched();
  result.purchases = player.Purchases();
  result.diamonds = player.Diamonds();
  for (const auto& reward : player.Rewards()) result.rewards.emplace_back(reward->Name(), reward->tally());
  result.packedProducts = scene.PackedProducts();
  return result;
}

}  // namespace bw::balance
