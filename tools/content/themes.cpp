#include "themes.h"

#include <charconv>
#include <fstream>
#include <iostream>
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
    themes.push_back(t);
  }
  return themes;
}

}  // namespace content
