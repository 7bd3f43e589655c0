// The spin wheel's art ("Atlas/Spin/wheel", eight slices from twelve o'clock
// clockwise, with its rim of lights; "Atlas/Spin/pointer", "Atlas/Spin/hub")
// and the top panel's icons for the wheel and the sign-in calendar
// ("Atlas/Icons/spin", "Atlas/Icons/calendar").
#pragma once

#include "content_json.h"

namespace content {

void WriteSpinSprites(Writer& writer);

}  // namespace content
