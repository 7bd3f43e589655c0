/*
 * Works out an item's state from the save and carries out taking it. UnLock pays, then branches on
 * the item type: time warps and boosts act at once and save no flag here, while other types save a
 * flag that Refresh reads back. Both CanUnLock and UnLock go through Grantable, so a boost without
 * a row stops before any diamonds are spent.
 */
#include "features/shop_item_info.h"

#include <array>
#include <string>

#include "core/local_save.h"
#include "core/send.h"
#include "economy/boost_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/log/debug.h"
#include "engine/text/number_text.h"
#include "features/features_hooks.h"
#include "features/shop_mgr.h"
#include "features/task_mgr.h"
#include "refdata/enum_names.h"
#include "refdata/ref_language.h"
#include "refdata/ref_shop.h"

namespace bw {

ShopItemInfo::ShopItemInfo(const RefShop* row) : refShop(row) { Refresh(); }

void ShopItemInfo::Refresh() {
  const bool unlocked = LocalSave::GetBool(std::string(UNLOCK_KEY) + engine::ToText(refShop->ItemId), false);
  itemState = unlocked ? ShopItemState::CanUse : ShopItemState::Lock;
  // Checked last so that the item in use shows as InUse whatever its saved flag says.
  if (ShopMgr::Instance().UseItemId() == refShop->ItemId) itemState = ShopItemState::InUse;
}

// A boost item naming no boost row would be paid for and grant nothing.
bool ShopItemInfo::Grantable() const {
  if (refShop->ItemType != ItemType::Boost || BoostMgr::Instance().GetInfo(refShop->Value)) return true;
  engine::Debug::LogError("BoostInfo is null!");
  return false;
}

bool ShopItemInfo::CanUnLock() const {
  if (!Grantable()) return false;
  const CurrencyMgr& currency = CurrencyMgr::Instance();
  switch (refShop->UnLockType) {
    case UnLockType::None:
      return true;
    case UnLockType::Gold:
      return currency.Gold() >= refShop->Param;
    case UnLockType::Diamond:
      return currency.Diamond() >= refShop->Param;
    case UnLockType::Task:
      return TaskMgr::Instance().TaskHasComplete(refShop->Param);
    case UnLockType::AD:
      break;
  }
  // Reached by the AD type, which leaves the switch through its break: it is logged and refused.
  engine::Debug::LogError("not define type:" + std::string(EnumName(refShop->UnLockType)));
  return false;
}

bool ShopItemInfo::LacksDiamonds() const {
  return refShop->UnLockType == UnLockType::Diamond && CurrencyMgr::Instance().Diamond() < refShop->Param;
}

void ShopItemInfo::UnLock() {
  if (!Grantable()) return;
  if (refShop->UnLockType == UnLockType::Diamond) CurrencyMgr::Instance().MinusDiamond(refShop->Param);
  switch (refShop->ItemType) {
    case ItemType::TimeWarp: {
      // Income per second times the row's Value in seconds: an income of 50 with a Value of 3600
      // pays 18
      const double amount = FactoryMgr::Instance().TotalPerSecondIncome * refShop->Value;
      CurrencyMgr::Instance().AddCoin(amount);
      const std::array<std::string, 1> args{ToolMgr::ACNum(amount, false, 3)};
      FeaturesHooks::ShowTip("Get {0} Cash!", args);
      break;
    }
    case ItemType::Boost: {
      BoostMgr::Instance().AddBoost(refShop->Value, true, true);
      const std::array<std::string, 1> args{RefLanguage::GetValue(refShop->Desc)};
      FeaturesHooks::ShowTip("Get {0} Boost!", args);
      break;
    }
    default:
      LocalSave::SetBool(std::string(UNLOCK_KEY) + engine::ToText(refShop->ItemId), true);
      Refresh();
      break;
  }
  // Sent for every item type; a time warp or boost reports the state it already had, since only
  // the default branch refreshes it.
  Send::SendMsg(SendType::UnLockItemSuccess, {itemState});
}

}  // namespace bw
