// The welcome back "ui/Win_OfflineWindow": what the factories earned while
// the player was away, and the three ways to take it (plainly, doubled by an
// ad, tripled for diamonds).
#pragma once

#include "content_json.h"

namespace content {

Json OfflineWindowTemplate();

}  // namespace content
