// The CEO window: the hire button and each hired CEO's level-up button, paid in diamonds.
#pragma once

#include <cstdint>

#include "actions/action_result.h"

namespace bw::actions {

// Hires a random CEO not hired yet; the first hire is free.
ActionResult HireCEO();
ActionResult UpgradeCEO(int32_t index);

}  // namespace bw::actions
