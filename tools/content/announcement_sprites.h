// The pictures of the new-floor announcement, in the atlas "UI": one per floor
// machine ("Equipment{index}", 1-10, the same in every factory) and one per
// product ("{factory}_{level}"), drawn flat from the front of their 3D models.
#pragma once

#include "content_json.h"

namespace content {

void WriteAnnouncementSprites(Writer& writer, int factoryCount);

}  // namespace content
