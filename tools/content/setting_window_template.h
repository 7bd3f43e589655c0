// The settings "ui/Win_SettingWindow": the music, sound and vibration
// switches, and the grid the window fills with one "ui/Prefab/SettingLanguage"
// button per language the game has texts in.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_json.h"

namespace content {

std::vector<std::pair<std::string, Json>> SettingWindowTemplates();

}  // namespace content
