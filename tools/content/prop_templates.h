// The small pooled templates: the product on the belt ("Props/Props") with one
// model per factory and level, the box and the models packed into it, the tap's
// hit mark, and the shots, lightning and energy balls of the machines.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_json.h"

namespace content {

// Belt speed of the products, units per second; the floors' processing radius is half of it.
inline constexpr double kBeltSpeed = 2.0;

// Resource path (without "Prefab/" and ".json") and template, for every template.
std::vector<std::pair<std::string, Json>> PropTemplates(int factoryCount);

}  // namespace content
