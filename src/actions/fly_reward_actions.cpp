/*
 * Trades the flying bonus for an ad: Placement picks the ad from the offer's type, and Grant uses
 * the same type to pay once the ad is watched. Both boosts are started by a message, whereas cash
 * is added directly and then shown as flying coins.
 */
#include "actions/fly_reward_actions.h"

#include <utility>

#include "actions/rewarded_ad.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"

namespace bw::actions {

namespace {

// The free cash lands on the cash counter as twenty coins.
constexpr int32_t kFlyCoins = 20;

// Coin leaves the switch and reaches the last return, so FreeGold is also the answer for a value
// outside the enum.
AdType Placement(FlyRewardType type) {
  switch (type) {
    case FlyRewardType::AutoCollect:
      return AdType::AutoCollect;
    case FlyRewardType::Boost:
      return AdType::DoubleSpeed;
    case FlyRewardType::Coin:
      break;
  }
  return AdType::FreeGold;
}

void Grant(FlyRewardType type, double reward, engine::Vector3 flyFrom) {
  switch (type) {
    case FlyRewardType::Boost:
      Send::SendMsg(SendType::SpeedBoostOpen, {true});
      return;
    case FlyRewardType::AutoCollect:
      Send::SendMsg(SendType::AutoCollectOpen, {true});
      return;
    case FlyRewardType::Coin:
      CurrencyMgr::Instance().AddCoin(reward);
      Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, flyFrom, kFlyCoins});
      return;
  }
}

}  // namespace

ActionResult ClaimFlyReward(FlyRewardType type, double reward, engine::Vector3 flyFrom,
                            std::function<void()> afterPay) {
  // The offer is captured by value, since the callback runs after this function has returned.
  // Grant comes before `afterPay`, so the window closes on a paid offer.
  return ShowRewardedAd(Placement(type), [type, reward, flyFrom, afterPay = std::move(afterPay)] {
    Grant(type, reward, flyFrom);
    if (afterPay) afterPay();
  });
}

}  // namespace bw::actions
