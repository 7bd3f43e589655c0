#include "engine/pathfinding/astar_search.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace bw::engine {

namespace {

constexpr float kDiagonal = 1.41421356f;

// Octile distance, nudged up a little so that among equal routes the search
// prefers the cells already nearer the goal and expands far fewer of them.
float Heuristic(int x0, int z0, int x1, int z1, float nudge) {
  int dx = std::abs(x1 - x0), dz = std::abs(z1 - z0);
  int lo = std::min(dx, dz), hi = std::max(dx, dz);
  return (static_cast<float>(hi) + (kDiagonal - 1.0f) * static_cast<float>(lo)) * nudge;
}

struct Later {
  bool operator()(const std::pair<float, int32_t>& a, const std::pair<float, int32_t>& b) const {
    return a.first > b.first;
  }
};

}  // namespace

void AStarSearch::Prepare(int width, int depth, std::span<const uint8_t> walkable) {
  const size_t pw = static_cast<size_t>(width) + 2, pd = static_cast<size_t>(depth) + 2;
  if (nodes_.size() != pw * pd) {
    nodes_.assign(pw * pd, Node{0.0f, -1, 0, 0});
    stamp_ = 0;
  }
  if (++stamp_ == 0) {
    for (Node& n : nodes_) n.seen = n.expanded = 0;
    stamp_ = 1;
  }
  padded_.assign(pw * pd, 0);
  for (size_t z = 0; z < static_cast<size_t>(depth); ++z)
    std::memcpy(&padded_[(z + 1) * pw + 1], &walkable[z * static_cast<size_t>(width)],
                static_cast<size_t>(width));
  open_.clear();
}

bool AStarSearch::Find(int width, int depth, std::span<const uint8_t> walkable, int start, int goal,
                       std::vector<int>& route) {
  route.clear();
  const int cells = width * depth;
  if (width <= 0 || depth <= 0 || static_cast<int>(walkable.size()) < cells || start < 0 || start >= cells ||
      goal < 0 || goal >= cells)
    return false;
  if (!walkable[static_cast<size_t>(start)]) {
    route.push_back(start);
    return start == goal;
  }
  Prepare(width, depth, walkable);
  const int pw = width + 2;
  auto pad = [pw, width](int cell) { return (cell / width + 1) * pw + cell % width + 1; };
  const int gx = goal % width, gz = goal / width;
  const int from = pad(start), to = pad(goal);
  const float nudge = 1.0f + 1.0f / static_cast<float>(width + depth);
  const uint8_t* open = padded_.data();
  Node* nodes = nodes_.data();
  const int32_t straight[4] = {1, -1, pw, -pw};

  nodes[from] = {0.0f, -1, stamp_, 0};
  float startH = Heuristic(start % width, start / width, gx, gz, nudge);
  open_.push_back({startH, from});
  int nearest = from;
  float nearestH = startH;

  while (!open_.empty()) {
    std::pop_heap(open_.begin(), open_.end(), Later{});
    const int node = open_.back().second;
    open_.pop_back();
    Node& current = nodes[node];
    if (current.expanded == stamp_) continue;  // a stale entry left by a cheaper one
    current.expanded = stamp_;
    if (node == to) break;
    const int x = node % pw - 1, z = node / pw - 1;
    const float h = Heuristic(x, z, gx, gz, nudge);
    if (h < nearestH) {
      nearestH = h;
      nearest = node;
    }
    auto relax = [&](int next, float step, int nx, int nz) {
      Node& n = nodes[next];
      if (n.expanded == stamp_) return;
      float g = current.cost + step;
      if (n.seen == stamp_ && g >= n.cost) return;
      n = {g, node, stamp_, n.expanded};
      open_.push_back({g + Heuristic(nx, nz, gx, gz, nudge), next});
      std::push_heap(open_.begin(), open_.end(), Later{});
    };
    bool east = open[node + 1], west = open[node - 1], north = open[node + pw], south = open[node - pw];
    if (east) relax(node + straight[0], 1.0f, x + 1, z);
    if (west) relax(node + straight[1], 1.0f, x - 1, z);
    if (north) relax(node + straight[2], 1.0f, x, z + 1);
    if (south) relax(node + straight[3], 1.0f, x, z - 1);
    if (north && east && open[node + pw + 1]) relax(node + pw + 1, kDiagonal, x + 1, z + 1);
    if (north && west && open[node + pw - 1]) relax(node + pw - 1, kDiagonal, x - 1, z + 1);
    if (south && east && open[node - pw + 1]) relax(node - pw + 1, kDiagonal, x + 1, z - 1);
    if (south && west && open[node - pw - 1]) relax(node - pw - 1, kDiagonal, x - 1, z - 1);
  }

  const int end = nodes[to].expanded == stamp_ ? to : nearest;
  for (int n = end; n != -1; n = nodes[n].parent) route.push_back((n / pw - 1) * width + n % pw - 1);
  std::reverse(route.begin(), route.end());
  return end == to;
}

}  // namespace bw::engine
