// The tip column's windows and its button: the random cash gift
// "ui/Win_TipGiftWindow" (collect plainly or ×10 for an ad), the treasure chest
// "ui/Win_GoldItemWindow" (sell it), the hint "ui/Win_TipGuideWindow" and the
// round button "ui/Prefab/TipBtn" the column makes one of per tip.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_json.h"

namespace content {

std::vector<std::pair<std::string, Json>> TipWindowTemplates();

}  // namespace content
