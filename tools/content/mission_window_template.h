// The mission window "ui/Win_MissionWindow": a panel with one row per mission
// slot, the rows copied from "ui/Prefab/MissionView" into a masked column
// so a collected row slides out of sight.
#pragma once

#include "content_json.h"

namespace content {

Json MissionWindowTemplate();
// One mission: its icon, description and progress bar on a sliding face, and
// the collect button with the diamonds it pays.
Json MissionViewTemplate();

}  // namespace content
