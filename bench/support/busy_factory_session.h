// The console lines that make the busy steady screen the frame benchmarks
// measure: a player past the tutorial with every floor of factory 1 open,
// levelled once, the belt full of products, and floor 1's level-up panel open
// over the currency bar and the main screen.
#pragma once

#include <string>
#include <vector>

namespace bench {

inline std::vector<std::string> BusyFactorySession() {
  std::vector<std::string> lines = {"guide skip", "addcash 1e20", "adddiamond 100000"};
  for (int floor = 1; floor <= 10; ++floor) {
    std::string id = std::to_string(floor);
    for (std::string line : {"unlock " + id, "skip " + id + " ad", std::string("frames 1"), "unlock " + id,
                             std::string("frames 90"), std::string("newfloor-ok"), "upgrade " + id})
      lines.push_back(std::move(line));
  }
  lines.push_back("frames 2400");
  lines.push_back("tap Floor_1/FloorUIPos/Level UP UI(Clone)/BG/HintBtn");
  lines.push_back("frames 60");
  return lines;
}

}  // namespace bench
