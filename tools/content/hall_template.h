// The hall one factory stands in ("Factory/Themes/Theme_N"): its light, floor,
// walls with windows, pipes and lamps, the markings along the belt and the
// lanes, and the props of the factory's own trade. All of it is still, shares
// the one colour material and so draws merged.
#pragma once

#include <string>

#include "content_json.h"
#include "themes.h"

namespace content {

Json HallTemplate(const Theme& theme);

// Colour a mixed toward b by t (0 keeps a); both "#RRGGBB".
std::string Mix(const std::string& a, const std::string& b, double t);
bool IsColor(const std::string& s);
// A shape the worker's path-finding grid walks around.
Json Solid(Json shape);

}  // namespace content
