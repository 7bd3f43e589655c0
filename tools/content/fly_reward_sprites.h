// The flying bonus's sprites: its winged bubble ("Atlas/Main/fly_bonus") and
// the auto-collect icon ("Atlas/Icons/auto_collect", also the offer window's
// "UI/Bonus_5B"). The other two offers show the main screen's own icons: the
// boost bolt ("UI/energy") and the coin pile ("UI/coin_34").
#pragma once

#include "content_json.h"

namespace content {

void WriteFlyRewardSprites(Writer& writer);

}  // namespace content
