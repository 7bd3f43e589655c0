// The mission and achievement windows' sprites: the mission clipboard
// ("Atlas/Icons/mission"), the trophy ("Atlas/Icons/achievement") and the
// green tick of a collected achievement ("Atlas/Icons/tick").
#pragma once

#include "content_json.h"

namespace content {

void WriteMissionSprites(Writer& writer);

}  // namespace content
