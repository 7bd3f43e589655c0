// The mission window, which shows the three mission slots.
#pragma once

#include <cstdint>

#include "actions/action_result.h"
#include "engine/math/vector3.h"

namespace bw::actions {

// A row's collect button: a finished mission pays its diamonds, which fly to
// the counter from `flyFrom` (the button, in the UI camera's world), and its
// slot is refilled at once.
ActionResult CollectMission(int32_t slot, engine::Vector3 flyFrom);

}  // namespace bw::actions
