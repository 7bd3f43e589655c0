// The research shop "ui/Win_ResearchWindow": a panel with a close button and
// two tabs (common research paid in stars, epic research paid in diamonds),
// each a recycling list of entries drawn from "ui/Prefab/UpgradeCell".
#pragma once

#include "content_json.h"

namespace content {

Json ResearchWindowTemplate();
// One research entry: icon and level, name, description, progress bar, and
// the buy and ad buttons.
Json UpgradeCellTemplate();

}  // namespace content
