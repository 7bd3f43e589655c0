// The factories and their colours, read from the factory table (map.txt): the
// template name, the main, accent and belt colours of each factory's theme,
// and the light each factory is shown in.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace content {

// The light of a factory (the fields of the engine's RenderEnvironment) and
// what it does to the hall: a night darkens the floor toward a tint and lights
// the walkways and the wall tops in a neon colour.
struct Mood {
  double towardSun[3] = {0.3, 1.0, -0.55};
  std::string sun, sky, ground;  // "#RRGGBB"
  double shadowStrength = 0.6;
  std::string floorTint = "#000000";
  double floorMix = 0.0;  // 0 keeps the floor in the factory's own colours
  std::string neon = {};  // empty: no neon
};

struct Theme {
  int index = 0;
  std::string mapName;
  std::string name;
  std::string main;
  std::string accent;
  std::string belt;
  Mood mood;
};

// Empty (after a message) when the table cannot be read. The moods are the
// generator's own, one per factory, repeating after the last.
std::vector<Theme> ReadThemes(const std::filesystem::path& mapTable);

}  // namespace content
