// The daily sign-in window's claim button.
#pragma once

#include <cstdint>

#include "actions/action_result.h"

namespace bw::actions {

// Claims the sign-in day: done with the cash it paid, refused with no text
// when the day is claimed or locked, unavailable for a day the table lacks.
ActionResult Sign(int32_t day);

}  // namespace bw::actions
