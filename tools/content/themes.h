// The factories and their colours, read from the factory table (map.txt): the
// template name, the main, accent and belt colours of each factory's theme.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

struct Theme {
  int index = 0;
  std::string mapName;
  std::string name;
  std::string main;
  std::string accent;
  std::string belt;
};

// Empty (after a message) when the table cannot be read.
std::vector<Theme> ReadThemes(const std::filesystem::path& mapTable);

}  // namespace content
