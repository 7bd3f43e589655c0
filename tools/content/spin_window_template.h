// The spin wheel's window: the wheel with one slot per prize under the
// pointer at twelve o'clock, and its spin button, paid by a rewarded ad.
#pragma once

#include "content_json.h"

namespace content {

Json SpinWindowTemplate();

}  // namespace content
