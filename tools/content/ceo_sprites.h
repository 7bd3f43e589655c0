// The CEO window's own sprites: a friendly portrait for each CEO
// ("Atlas/UI/ceo_01".."ceo_08", the names the CEO table's Icon column gives),
// the lock over a CEO not hired yet ("Atlas/Icons/lock") and the window's
// close cross ("Atlas/Icons/close"), painted by our own code.
#pragma once

#include "content_json.h"

namespace content {

void WriteCeoSprites(Writer& writer);

}  // namespace content
