// The flying bonus's offer, taken for a watched rewarded ad.
#pragma once

#include <functional>

#include "actions/action_result.h"
#include "economy/fly_reward_type.h"
#include "engine/math/vector3.h"

namespace bw::actions {

// Shows the rewarded ad of the offer's placement (FreeGold, DoubleSpeed or
// AutoCollect); once it is watched to the end, starts the boost or pays
// `reward` into the cash (its coins flying from `flyFrom`) and runs `afterPay`
// (the window closes). Refused with "No Ad Ready!" when no ad is ready: nothing
// is paid and the offer stays.
ActionResult ClaimFlyReward(FlyRewardType type, double reward, engine::Vector3 flyFrom,
                            std::function<void()> afterPay);

}  // namespace bw::actions
