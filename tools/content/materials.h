// The materials ("Mat/...") and the belt texture ("Textures/Belt.png").
#pragma once

#include "content_json.h"

namespace content {

// Length of each belt section, by section 1-3, so every belt repeats its
// stripes once per unit.
void WriteMaterials(Writer& writer, const double (&sectionLengths)[3]);
void WriteBeltTexture(Writer& writer);

}  // namespace content
