// One shop item of RefShop: whether the player may take it now and taking it
// (pay, then the time warp's cash or the boost's timer).
#pragma once

#include <string_view>

#include "features/shop_item_state.h"

namespace bw {

class RefShop;

class ShopItemInfo {
 public:
  static constexpr std::string_view UNLOCK_KEY = "UnLockItemId";

  explicit ShopItemInfo(const RefShop* row);

  const RefShop* refShop = nullptr;
  ShopItemState itemState = ShopItemState::Lock;

  void Refresh();
  // The condition of its unlock type; a boost naming no boost row is never
  // granted, so it is refused here rather than paid for.
  bool CanUnLock() const;
  // Pays and applies the item; callers check CanUnLock first. A boost naming
  // no boost row (even one a task hands out) is logged and left alone.
  void UnLock();
  // A diamond-priced item the player cannot afford: the one refusal the shop tells.
  bool LacksDiamonds() const;

 private:
  bool Grantable() const;
};

}  // namespace bw
