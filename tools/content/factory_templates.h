// The factory scene every factory shares (belt sections, splines, arm, floors
// in the factory's machine trims, box line, truck route, doors) and the
// per-factory themes that dress it ("Factory/Themes/Theme_N"), joined in the
// template the factory table names ("Factory/Factory_1_1").
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_json.h"
#include "themes.h"

namespace content {

// Lengths of the three belt sections (their materials repeat once per unit).
void BeltSectionLengths(double (&out)[3]);

// Resource path (without "Prefab/" and ".json") and template for the floors, the themes and the factories.
// False when the floors do not lie on every spline that passes them (the layout would then under-pay).
bool FactoryTemplates(const std::vector<Theme>& themes, std::vector<std::pair<std::string, Json>>& out);

}  // namespace content
