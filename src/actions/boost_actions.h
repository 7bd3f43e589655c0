// The boost shop's boosts.
#pragma once

#include <cstdint>

#include "actions/action_result.h"

namespace bw::actions {

// Starts a boost of the boost table row `index` as the shop's buy button does;
// the shop's price comes with the shop, so nothing is paid yet.
ActionResult StartBoost(int32_t index);

}  // namespace bw::actions
