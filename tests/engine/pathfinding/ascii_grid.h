// Grid fixtures drawn as text: the first row is the north edge (highest z),
// columns run east from x = 0; '#' is blocked, 'S' and 'G' mark start and goal.
#pragma once

#include <string>
#include <vector>

#include "engine/pathfinding/grid_graph.h"

struct AsciiGrid {
  int width = 0, depth = 0;
  std::vector<uint8_t> walkable;
  int start = -1, goal = -1;

  explicit AsciiGrid(const std::vector<std::string>& rows) {
    depth = static_cast<int>(rows.size());
    width = static_cast<int>(rows[0].size());
    walkable.assign(static_cast<size_t>(width * depth), 1);
    for (int r = 0; r < depth; ++r)
      for (int x = 0; x < width; ++x) {
        int z = depth - 1 - r;
        char c = rows[static_cast<size_t>(r)][static_cast<size_t>(x)];
        if (c == '#') walkable[static_cast<size_t>(z * width + x)] = 0;
        if (c == 'S') start = z * width + x;
        if (c == 'G') goal = z * width + x;
      }
  }
  bool Open(int x, int z) const {
    return x >= 0 && z >= 0 && x < width && z < depth && walkable[static_cast<size_t>(z * width + x)];
  }
  // Unit cells with cell (0, 0) spanning x, z in [0, 1).
  void Apply(bw::engine::GridGraph& graph) const {
    graph.SetDimensions(width, depth);
    graph.SetNodeSize(1);
    graph.SetCenter({width * 0.5f, 0, depth * 0.5f});
    for (int z = 0; z < depth; ++z)
      for (int x = 0; x < width; ++x) graph.SetWalkable(x, z, Open(x, z));
  }
  bw::engine::Vector3 Center(int cell) const {
    return {static_cast<float>(cell % width) + 0.5f, 0, static_cast<float>(cell / width) + 0.5f};
  }
};
