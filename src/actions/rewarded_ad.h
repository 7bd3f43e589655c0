// The one place the player's actions meet rewarded ads.
#pragma once

#include <functional>
#include <string_view>

#include "actions/action_result.h"

namespace bw::actions {

// Shows the rewarded ad of `placement` (the ad service's placement name, such
// as "SkipTime") and grants `reward` once it has been watched to the end. The
// game has no ad service yet, so every ad counts as watched at once and the
// reward's result is the action's.
ActionResult AfterRewardedAd(std::string_view placement, const std::function<ActionResult()>& reward);

}  // namespace bw::actions
