// The offline window's three buttons, which pay the offer of the time away.
#pragma once

#include <cstdint>
#include <functional>

#include "actions/action_result.h"
#include "engine/math/vector3.h"

namespace bw::actions {

enum class OfflineCollect { Plain, Ad, Diamond };

// The diamonds the ×3 button costs.
inline constexpr int32_t kOfflineDiamondCost = 50;

// Pays the offer (×1 plainly, ×2 after a rewarded ad of OfflineReward watched
// to the end, ×3 for 50 diamonds) into the cash, its coins flying from
// `flyFrom`, and then runs `afterPay` (the window closes). Refused with "Not
// much diamonds" or "No Ad Ready!" (the offer stays), unavailable with no
// offer. A closed ad pays nothing; the offer is paid once, whichever comes first.
ActionResult CollectOffline(OfflineCollect how, engine::Vector3 flyFrom, std::function<void()> afterPay);

}  // namespace bw::actions
