// A* over an 8-connected grid of walkable cells. Diagonal steps cost √2 (as
// 99/70 of a straight one) and are taken only where both cells beside the step
// are walkable, so routes never cut the corner of a blocked cell. Scratch
// memory is kept between searches.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace bw::engine {

class AStarSearch {
 public:
  // Cells from start to goal, both included, indexed z * width + x. When the goal
  // cannot be reached, the route ends at the reached cell nearest to it and the
  // result is false. A blocked start yields just the start cell.
  bool Find(int width, int depth, std::span<const uint8_t> walkable, int start, int goal,
            std::vector<int>& route);

 private:
  struct Open {
    int32_t cell;  // padded index
    int32_t x, z;
  };

  void Prepare(int width, int depth, std::span<const uint8_t> walkable);

  // Per padded cell (the grid with a blocked border one cell wide, so
  // neighbours need no bounds test): walkable, reached and expanded flags and
  // the step that reached it.
  std::vector<uint8_t> cells_;
  std::vector<int32_t> cost_;
  // Open cells by estimated route cost, a ring of buckets wider than any one
  // step can raise the estimate; each bucket is taken last in, first out.
  std::vector<std::vector<Open>> buckets_;
};

}  // namespace bw::engine
