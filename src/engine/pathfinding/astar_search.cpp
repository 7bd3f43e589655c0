#include "engine/pathfinding/astar_search.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace bw::engine {

namespace {

// Whole-number step costs: 99 / 70 is √2 to five digits, and integer costs let
// the open list be a ring of buckets instead of a heap.
constexpr int32_t kStraight = 70;
constexpr int32_t kDiagonal = 99;
// One step raises the estimate by at most two diagonal costs.
constexpr size_t kRing = 256;
static_assert(kRing > 2 * kDiagonal && (kRing & (kRing - 1)) == 0);

constexpr uint8_t kWalkable = 1, kReached = 2, kExpanded = 4;
constexpr int kStepShift = 3;  // bits 3-5: the step that reached the cell

// Steps east, west, north, south, then the diagonals north-east, north-west,
// south-east, south-west.
constexpr int kDx[8] = {1, -1, 0, 0, 1, -1, 1, -1};
constexpr int kDz[8] = {0, 0, 1, -1, 1, 1, -1, -1};
constexpr int32_t kCost[8] = {kStraight, kStraight, kStraight, kStraight,
                              kDiagonal, kDiagonal, kDiagonal, kDiagonal};

// For each set of walkable neighbours (bit n: the cell of step n), the steps
// that are legal: a diagonal needs both straight cells beside it open.
constexpr std::array<uint8_t, 256> LegalSteps() {
  std::array<uint8_t, 256> table{};
  for (unsigned open = 0; open < 256; ++open) {
    auto has = [open](int step) { return (open >> step) & 1u; };
    unsigned legal = open & 0x0Fu;
    if (has(2) && has(0) && has(4)) legal |= 1u << 4;
    if (has(2) && has(1) && has(5)) legal |= 1u << 5;
    if (has(3) && has(0) && has(6)) legal |= 1u << 6;
    if (has(3) && has(1) && has(7)) legal |= 1u << 7;
    table[open] = static_cast<uint8_t>(legal);
  }
  return table;
}
constexpr std::array<uint8_t, 256> kLegalSteps = LegalSteps();

// Octile distance in step costs: exact on an open grid, so the estimate never
// drops along a step and each cell is expanded once.
int32_t Heuristic(int dx, int dz) {
  dx = std::abs(dx);
  dz = std::abs(dz);
  return kStraight * std::max(dx, dz) + (kDiagonal - kStraight) * std::min(dx, dz);
}

}  // namespace

void AStarSearch::Prepare(int width, int depth, std::span<const uint8_t> walkable) {
  const size_t pw = static_cast<size_t>(width) + 2, pd = static_cast<size_t>(depth) + 2;
  cells_.assign(pw * pd, 0);
  cost_.resize(pw * pd);
  for (size_t z = 0; z < static_cast<size_t>(depth); ++z) {
    const uint8_t* in = &walkable[z * static_cast<size_t>(width)];
    uint8_t* out = &cells_[(z + 1) * pw + 1];
    for (size_t x = 0; x < static_cast<size_t>(width); ++x) out[x] = in[x] ? kWalkable : 0;
  }
  buckets_.resize(kRing);
  for (auto& bucket : buckets_) bucket.clear();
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
  const int offset[8] = {1, -1, pw, -pw, pw + 1, pw - 1, -pw + 1, -pw - 1};
  const int gx = goal % width, gz = goal / width, sx = start % width, sz = start / width;
  const int from = (sz + 1) * pw + sx + 1, to = (gz + 1) * pw + gx + 1;
  uint8_t* state = cells_.data();
  int32_t* cost = cost_.data();
  std::vector<Open>* ring = buckets_.data();

  state[from] |= kReached;
  cost[from] = 0;
  const int32_t startH = Heuristic(gx - sx, gz - sz);
  ring[static_cast<size_t>(startH) & (kRing - 1)].push_back({from, sx, sz});
  size_t waiting = 1;
  int nearest = from;
  int32_t nearestH = startH;

  for (int32_t f = startH; waiting > 0;) {
    std::vector<Open>& bucket = ring[static_cast<size_t>(f) & (kRing - 1)];
    if (bucket.empty()) {
      ++f;
      continue;
    }
    const Open open = bucket.back();
    bucket.pop_back();
    --waiting;
    const int cell = open.cell;
    if (state[cell] & kExpanded) continue;  // a stale entry left by a cheaper one
    state[cell] |= kExpanded;
    if (cell == to) break;
    const int32_t g = cost[cell];
    // The entry is the cell's latest, so its bucket is g plus the estimate.
    if (f - g < nearestH) {
      nearestH = f - g;
      nearest = cell;
    }
    // Branch-free gathering of the neighbourhood: the flags of random
    // obstacles would defeat any branch predictor.
    unsigned open8 = 0, expanded8 = 0;
    for (int step = 0; step < 8; ++step) {
      const unsigned s = state[cell + offset[step]];
      open8 |= (s & kWalkable) << step;
      expanded8 |= ((s & kExpanded) >> 2) << step;
    }
    for (unsigned steps = kLegalSteps[open8] & ~expanded8; steps != 0; steps &= steps - 1) {
      const int step = __builtin_ctz(steps);
      const int next = cell + offset[step];
      const int32_t reach = g + kCost[step];
      if ((state[next] & kReached) && reach >= cost[next]) continue;
      cost[next] = reach;
      state[next] = static_cast<uint8_t>(kWalkable | kReached | step << kStepShift);
      const int nx = open.x + kDx[step], nz = open.z + kDz[step];
      ring[static_cast<size_t>(reach + Heuristic(gx - nx, gz - nz)) & (kRing - 1)].push_back({next, nx, nz});
      ++waiting;
    }
  }

  const int end = (state[to] & kExpanded) ? to : nearest;
  for (int cell = end;; cell -= offset[state[cell] >> kStepShift]) {
    route.push_back((cell / pw - 1) * width + cell % pw - 1);
    if (cell == from) break;
  }
  std::reverse(route.begin(), route.end());
  return end == to;
}

}  // namespace bw::engine
