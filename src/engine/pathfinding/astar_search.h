// A* over an 8-connected grid of walkable cells. Diagonal steps cost √2 and are
// taken only where both cells beside the step are walkable, so routes never
// cut the corner of a blocked cell. Scratch memory is kept between searches.
#pragma once

#include <cstdint>
#include <span>
#include <utility>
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
  struct Node {
    float cost;
    int32_t parent;     // padded index
    uint32_t seen;      // stamp of the search that reached the node
    uint32_t expanded;  // stamp of the search that expanded it
  };

  void Prepare(int width, int depth, std::span<const uint8_t> walkable);

  // The grid with a blocked border one cell wide, so neighbours need no bounds test.
  std::vector<uint8_t> padded_;
  std::vector<Node> nodes_;
  std::vector<std::pair<float, int32_t>> open_;
  uint32_t stamp_ = 0;
};

}  // namespace bw::engine
