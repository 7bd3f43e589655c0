/*
 * Buys a shop item and reports its effect: the cash gained for a time warp, the total boost
 * multiplier for anything else. Both balances are read before UnLock, since the price and the
 * payout are known only as differences.
 */
#include "actions/shop_actions.h"

#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "engine/text/number_text.h"
#include "features/shop_mgr.h"
#include "refdata/ref_shop.h"
#include "scene/game_sounds.h"

namespace bw::actions {

namespace {

// A time warp's payout lands on the cash counter as twenty coins.
constexpr int32_t kFlyCoins = 20;

}  // namespace

ActionResult BuyShopItem(int32_t itemId, engine::Vector3 flyFrom) {
  ShopItemInfo* item = ShopMgr::Instance().GetItemInfo(itemId);
  if (!item) return Unavailable("no shop item " + engine::ToText(itemId));
  // The empty text is the silent refusal, given when something other than diamonds stands in the
  // way.
  if (!item->CanUnLock()) return Refused(item->LacksDiamonds() ? "Not much diamonds" : "");
  CurrencyMgr& currency = CurrencyMgr::Instance();
  const double diamonds = currency.Diamond();
  const double cash = currency.Gold();
  item->UnLock();
  const double paid = diamonds - currency.Diamond();
  std::string outcome = "paid=" + engine::ToText(paid);
  // Coins fly only for a time warp, which pays cash. For other items the multiplier is read after
  // UnLock, so it shows the total after the purchase.
  if (item->refShop->ItemType == ItemType::TimeWarp) {
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, flyFrom, kFlyCoins});
    outcome += " cash+=" + engine::ToText(currency.Gold() - cash);
  } else {
    outcome += " boostMul=" + engine::ToText(static_cast<double>(BoostMgr::Instance().GetTotalMul()));
  }
  GameSounds::Play(GameSounds::Reward);
  return Done(paid, outcome);
}

}  // namespace bw::actions
