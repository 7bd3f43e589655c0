// The shop's buy buttons.
#pragma once

#include <cstdint>

#include "actions/action_result.h"
#include "engine/math/vector3.h"

namespace bw::actions {

// Buys the RefShop item `itemId` as its card's buy button does: pays its price
// and applies it (a time warp's cash, whose coins fly from `flyFrom` in the UI
// camera's world, or a boost's timer). Refused with "Not much diamonds" when
// the diamonds are short, and silently when the item may not be taken.
ActionResult BuyShopItem(int32_t itemId, engine::Vector3 flyFrom);

}  // namespace bw::actions
