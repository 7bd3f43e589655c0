// The flying bonus's offer "ui/Win_FlyRewardWindow": a title, the offer's icon
// with the cash amount or a line on the boost, and one ad button per offer
// (only the one of the offer shown is active).
#pragma once

#include "content_json.h"

namespace content {

Json FlyRewardWindowTemplate();

}  // namespace content
