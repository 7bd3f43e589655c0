// The buttons of the tip column's gift windows: the random cash gift's collect
// and the treasure chest's sell.
#pragma once

#include <functional>

#include "actions/action_result.h"
#include "engine/math/vector3.h"

namespace bw::actions {

// Pays a gift's `reward` × `mul` into the cash with ten coins flying from
// `flyFrom`. The ×10 button calls it once its rewarded ad was watched.
ActionResult CollectTipGift(double reward, double mul, engine::Vector3 flyFrom);

// Sells a treasure chest for `reward` (ten coins fly from `flyFrom`), runs
// `afterPay` (the window closes) and then asks for an interstitial ad.
ActionResult SellGoldItem(double reward, engine::Vector3 flyFrom, const std::function<void()>& afterPay);

}  // namespace bw::actions
