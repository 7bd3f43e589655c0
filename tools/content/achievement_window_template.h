// The achievement window "ui/Win_AchievementWindow": a panel with the
// current factory's achievements on a recycling list of cells drawn from
// "ui/Prefab/AchievementCell", and the panel that shows a collection's reward.
#pragma once

#include "content_json.h"

namespace content {

Json AchievementWindowTemplate();
// One achievement: its trophy, the profit it grants, the goal, the progress
// bar with its count, and the collect button or the tick once collected.
Json AchievementCellTemplate();

}  // namespace content
