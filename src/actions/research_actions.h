// The research window's entries: common research, of the current factory, paid
// in stars; epic research, of every factory, paid in diamonds.
#pragma once

#include <cstdint>

#include "actions/action_result.h"

namespace bw::actions {

// An entry's buy button.
ActionResult BuyResearch(int32_t index);
// The ad button a common entry offers while it cannot be paid: one level for free.
ActionResult FreeResearch(int32_t index);

}  // namespace bw::actions
