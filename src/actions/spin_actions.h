// The spin wheel's spin button.
#pragma once

#include <functional>

#include "actions/action_result.h"

namespace bw::actions {

// The refusal of a wheel without rows: there is nothing to draw, so no ad is asked for.
inline constexpr const char* kNoSpinReward = "No reward available";

// Shows the Spin rewarded ad; `startTurn` runs once it was watched to the end
// (the wheel then draws and turns). Refused with "No reward available" for an
// empty wheel, or "No Ad Ready!" (the ad service toasts that itself).
ActionResult Spin(std::function<void()> startTurn);

}  // namespace bw::actions
