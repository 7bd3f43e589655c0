// The CEO window ("ui/Win_CEOWindow"): a scrolling column of CEO entries
// under a title, and the hire button below it; and one entry of the column
// ("ui/Prefab/CEOView"), which the window copies once per CEO.
#pragma once

#include "content_json.h"

namespace content {

Json CEOWindowTemplate();
Json CEOViewTemplate();

}  // namespace content
