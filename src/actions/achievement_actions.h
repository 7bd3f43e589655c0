// The achievement window, which lists the current factory's achievements.
#pragma once

#include <cstdint>

#include "actions/action_result.h"

namespace bw::actions {

// A row's collect button: a reached achievement adds its profit to its factory.
ActionResult CollectAchievement(int32_t index);

}  // namespace bw::actions
