#include "themes.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

namespace content {

namespace {

std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream in(line);
  std::string cell;
  while (std::getline(in, cell, '\t')) {
    if (!cell.empty() && cell.back() == '\r') cell.pop_back();
    cells.push_back(cell);
  }
  return cells;
}

// One mood per factory, so each feels like a different time of day. Sky plus
// sun on a flat top stays near white in each (a little warm, cool or blue), so
// the ground, the belt and the products keep colours a player can read.
const Mood kMoods[] = {
    // Low sun from the east through clear air: peach light, lavender shade.
    {.towardSun = {0.75, 0.8, -0.3}, .sun = "#A8845C", .sky = "#8090B0", .ground = "#6E5848"},
    // Noon: a high white sun over a dimmer sky, so faces part crisply and shadows stay short.
    {.towardSun = {0.2, 1.0, -0.35}, .sun = "#A19C91", .sky = "#6E747F", .ground = "#58524C"},
    // Cool daylight from the far side of the hall: blue shade, soft shadows.
    {.towardSun = {-0.1, 1.0, -0.6},
     .sun = "#7A8490",
     .sky = "#7A8FB5",
     .ground = "#4C5866",
     .shadowStrength = 0.5},
    // Sunset from the left of the picture: orange light, rose shade, long shadows.
    {.towardSun = {0.8, 0.65, -0.5},
     .sun = "#E0944A",
     .sky = "#86707F",
     .ground = "#6B4A4A",
     .shadowStrength = 0.55},
    // Night: a blue moon over a dark floor, a magenta glow from below and neon lines.
    {.towardSun = {-0.35, 1.0, -0.25},
     .sun = "#7D8FC7",
     .sky = "#4D4A80",
     .ground = "#5A2E66",
     .floorTint = "#262B45",
     .floorMix = 0.7,
     .neon = "#FF4FD8"},
};

const Mood& MoodOf(int factoryIndex) {
  constexpr int count = static_cast<int>(std::size(kMoods));
  return kMoods[((factoryIndex - 1) % count + count) % count];
}

}  // namespace

std::vector<Theme> ReadThemes(const std::filesystem::path& mapTable) {
  std::ifstream in(mapTable);
  if (!in) {
    std::cerr << "beltworks-content: cannot read " << mapTable << "\n";
    return {};
  }
  std::string line;
  std::getline(in, line);  // free text
  std::getline(in, line);
  std::vector<std::string> header = SplitTabs(line);
  auto column = [&](const std::string& name) {
    for (size_t i = 0; i < header.size(); ++i)
      if (header[i] == name) return static_cast<int>(i);
    return -1;
  };
  int index = column("Index"), mapName = column("MapName"), name = column("Name"), main = column("MainColor"),
      accent = column("AccentColor"), belt = column("BeltColor");
  if (index < 0 || mapName < 0) {
    std::cerr << "beltworks-content: " << mapTable << " has no Index and MapName columns\n";
    return {};
  }
  auto cell = [](const std::vector<std::string>& row, int i, const char* fallback) {
    return i >= 0 && i < static_cast<int>(row.size()) && !row[i].empty() ? row[i] : std::string(fallback);
  };
  std::vector<Theme> themes;
  while (std::getline(in, line)) {
    std::vector<std::string> row = SplitTabs(line);
    if (row.size() <= static_cast<size_t>(mapName) || row[index].empty()) continue;
    Theme t;
    const std::string& id = row[index];
    if (std::from_chars(id.data(), id.data() + id.size(), t.index).ec != std::errc()) continue;
    t.mapName = row[mapName];
    t.name = cell(row, name, "Factory");
    t.main = cell(row, main, "#F4C542");
    t.accent = cell(row, accent, "#E4572E");
    t.belt = cell(row, belt, "#3B4C6B");
    t.mood = MoodOf(t.index);
    themes.push_back(t);
  }
  return themes;
}

}  // namespace content
