// The tip column's sprites in "Atlas/UI": the hint button ("tip!03"), the
// cash gift's chest ("chest_16"), the golden treasure chest
// ("Upgrade_Treasure", also the chest hint's "tip_golditem") and the lucky
// wheel of the spin hint ("tip_spin").
#pragma once

#include "content_json.h"

namespace content {

void WriteTipSprites(Writer& writer);

}  // namespace content
