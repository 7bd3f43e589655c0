/*
 * Pays the offline offer by one of three routes, which all go through Collect with a multiplier of
 * 1, 2 or 3. The plain and diamond routes pay at once and report the change in cash, while the ad
 * route pays in a callback and returns the answer about the ad. Collect takes the offer away as it
 * reads it, so a second payment finds nothing left.
 */
#include "actions/offline_actions.h"

#include <string>
#include <utility>

#include "actions/rewarded_ad.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/offline_mgr.h"
#include "engine/text/number_text.h"
#include "scene/game_sounds.h"

namespace bw::actions {

namespace {

// The payout lands on the cash counter as twenty coins.
constexpr int32_t kFlyCoins = 20;

// The window's Collect(mul). False when the offer was already paid (a ×1 during the ad).
bool Collect(double mul, engine::Vector3 flyFrom) {
  // The multiplier is applied to what was taken, so an offer of 200 with `mul` 3 adds 600.
  const double reward = OfflineMgr::Instance().TakeOfferReward();
  if (reward <= 0.0) return false;
  CurrencyMgr::Instance().AddCoin(reward * mul);
  Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, flyFrom, kFlyCoins});
  GameSounds::Play(GameSounds::Reward);
  return true;
}

std::string Outcome(double mul, double before) {
  return "mul=" + engine::ToText(mul) + " cash+=" + engine::ToText(CurrencyMgr::Instance().Gold() - before);
}

}  // namespace

ActionResult CollectOffline(OfflineCollect how, engine::Vector3 flyFrom, std::function<void()> afterPay) {
  if (OfflineMgr::Instance().OfferReward() <= 0.0) return Unavailable("no offline earnings are offered");
  CurrencyMgr& currency = CurrencyMgr::Instance();
  const double before = currency.Gold();
  switch (how) {
    case OfflineCollect::Plain:
      Collect(1.0, flyFrom);
      if (afterPay) afterPay();
      return Done(0.0, Outcome(1.0, before));
    case OfflineCollect::Ad:
      return ShowRewardedAd(AdType::OfflineReward, [flyFrom, afterPay = std::move(afterPay)] {
        // When another button took the offer during the ad, Collect returns false and `afterPay`
        // does not run a second time.
        if (Collect(2.0, flyFrom) && afterPay) afterPay();
      });
    case OfflineCollect::Diamond:
      // Exactly 50 diamonds are enough. The offer was found to exist at the top, before any
      // diamonds are taken.
      if (currency.Diamond() < kOfflineDiamondCost) return Refused("Not much diamonds");
      currency.AddDiamond(-kOfflineDiamondCost);
      Collect(3.0, flyFrom);
      if (afterPay) afterPay();
      return Done(kOfflineDiamondCost, Outcome(3.0, before));
  }
  return Unavailable("no such offline button");
}

}  // namespace bw::actions
