// Where a shop item stands. Time warps and boosts are consumables and keep
// the state they were built with.
#pragma once

#include <cstdint>
#include <string_view>

namespace bw {

enum class ShopItemState : int32_t { InUse = 0, CanUse = 1, Lock = 2 };

constexpr std::string_view ShopItemStateName(ShopItemState state) {
  switch (state) {
    case ShopItemState::InUse:
      return "InUse";
    case ShopItemState::CanUse:
      return "CanUse";
    case ShopItemState::Lock:
      return "Lock";
  }
  return "";
}

}  // namespace bw
