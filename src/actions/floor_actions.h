// The controls of one floor: the factory panel's build buttons, which serve only
// the factory's next floor to build, the floor panel's level-up button, and the
// reset window that the floor panel's reset button opens.
#pragma once

#include <cstdint>
#include <functional>

#include "actions/action_result.h"

namespace bw::actions {

// The unlock button, or the build-permit button of a floor with a build timer:
// pays the unlock cost, then opens the floor or starts its build; a finished
// build is paid the same way.
ActionResult UnlockFloor(int32_t floorID);
// The two skip buttons of a running build timer.
ActionResult SkipBuildByDiamonds(int32_t floorID);
ActionResult SkipBuildByAd(int32_t floorID);
// The level-up button, with the floor view's level-up effect.
ActionResult UpgradeFloor(int32_t floorID);
// The reset window's ad button: a floor at level 25 goes back to level 1 for one
// more reset once the ad has been watched; `afterReset` runs then (the window closes).
ActionResult ResetFloor(int32_t floorID);
ActionResult ResetFloor(int32_t floorID, std::function<void()> afterReset);

}  // namespace bw::actions
