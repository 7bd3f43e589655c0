// The rating prompt "ui/Win_RateWindow" (five stars, yes and no), and the
// windows without content of their own: "ui/Win_PauseWindow",
// "ui/Win_BattleWindow" and "ui/Win_GameOverWindow", each a titled panel that
// a tap beside it closes.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_json.h"

namespace content {

std::vector<std::pair<std::string, Json>> RateAndPlainWindowTemplates();

}  // namespace content
