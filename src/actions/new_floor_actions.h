// The new-floor window, which shows one announcement of an opened floor or a new product at a time.
#pragma once

#include "actions/action_result.h"

namespace bw::actions {

// The OK button, for the oldest announcement waiting: a confirmed floor counts as open.
ActionResult ConfirmNewFloor();

}  // namespace bw::actions
