/*
 * Pays both gift windows through Pay, which sends the coins, adds the cash and plays the sound.
 */
#include "actions/tip_actions.h"

#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "engine/text/number_text.h"
#include "scene/game_sounds.h"
#include "services/my_ad_manager.h"

namespace bw::actions {

namespace {

constexpr int32_t kFlyCoins = 10;

// `reward` is the final sum, already multiplied by the caller: a gift of 100 with `mul` 10 arrives
// here as 1000.
ActionResult Pay(double reward, engine::Vector3 flyFrom, const std::string& outcome) {
  Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, flyFrom, kFlyCoins});
  CurrencyMgr::Instance().AddCoin(reward);
  GameSounds::Play(GameSounds::Reward);
  return Done(0.0, outcome + " cash+=" + engine::ToText(reward));
}

}  // namespace

ActionResult CollectTipGift(double reward, double mul, engine::Vector3 flyFrom) {
  return Pay(reward * mul, flyFrom, "mul=" + engine::ToText(mul));
}

ActionResult SellGoldItem(double reward, engine::Vector3 flyFrom, const std::function<void()>& afterPay) {
  ActionResult result = Pay(reward, flyFrom, "sold=chest");
  if (afterPay) afterPay();
  // Comes last, once the cash is paid and the callback has run; the result does not depend on this
  // ad.
  MyAdManager::ShowInterstitialAD();
  return result;
}

}  // namespace bw::actions
