// The stage reset "ui/Win_ResetWindow": the floor's current stage marked as
// its maximum, the next stage with the medal it brings, and the ad button
// that pays for the reset.
#pragma once

#include "content_json.h"

namespace content {

Json ResetWindowTemplate();

}  // namespace content
