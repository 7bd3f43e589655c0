// The shop window "ui/Win_ShopWindow": a light panel under the currency bar
// with a scrolled column of the time-warp and boost groups, and the two card
// templates the groups copy ("ui/Prefab/ShopTimeWarpItem", "ShopBoostItem").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_json.h"

namespace content {

// Resource paths with their templates.
std::vector<std::pair<std::string, Json>> ShopWindowTemplates();

}  // namespace content
