// The one place the player's actions meet rewarded ads.
#pragma once

#include <functional>

#include "actions/action_result.h"
#include "services/ad_type.h"

namespace bw::actions {

// Shows the rewarded ad of `placement`. `reward` is granted only when the ad
// has been watched to the end, later on the frame loop; a closed ad grants
// nothing. Done ("ad=SkipTime shown") while the ad is on screen; refused with
// the toast's "No Ad Ready!" when none is ready, and nothing happens.
ActionResult ShowRewardedAd(AdType placement, std::function<void()> reward);

}  // namespace bw::actions
