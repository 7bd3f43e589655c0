/*
 * Maps world positions onto a flat grid, blocks the cells that obstacle shapes overlap, and turns
 * route requests into short lists of waypoints. Enabled graphs join one process-wide list whose
 * front entry is the active graph. Scanning and path finding share one mapping built from the cell
 * counts, node size and centre, so a scan has to follow a change to any of these. A path request
 * snaps both ends to walkable cells, searches between them, then drops the waypoints that a
 * straight walk can skip. The searcher and the route buffer are reused, so one graph serves one
 * request at a time.
 */
#include "engine/pathfinding/grid_graph.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

namespace {

// Allocated once and never freed, so graphs that are disabled during program exit can still erase
// themselves from it.
std::vector<GridGraph*>& Registry() {
  static auto* graphs = new std::vector<GridGraph*>();
  return *graphs;
}

// Cells shrink by this share of their size in the scan, so an obstacle that
// only touches a cell's edge leaves it open.
constexpr float kScanInset = 0.01f;
// Half the width of the body a straightened line must clear, in cells.
constexpr float kClearance = 0.4f;

}  // namespace

GridGraph* GridGraph::Active() { return Registry().empty() ? nullptr : Registry().front(); }

void GridGraph::OnEnable() { Registry().push_back(this); }

void GridGraph::OnDisable() { std::erase(Registry(), this); }

// Loading reopens every cell through SetDimensions, even when the size stays the same, so it
// belongs before Scan.
void GridGraph::Load(const TemplateFields& fields) {
  SetDimensions(fields.GetInt("width", width_), fields.GetInt("depth", depth_));
  SetNodeSize(fields.GetFloat("nodeSize", nodeSize_));
  center_ = fields.GetVector3("center", center_);
  scanHeight_ = fields.GetFloat("scanHeight", scanHeight_);
}

void GridGraph::SetDimensions(int width, int depth) {
  width_ = std::max(1, width);
  depth_ = std::max(1, depth);
  walkable_.assign(static_cast<size_t>(width_) * static_cast<size_t>(depth_), 1);
  scanned_ = false;
}

bool GridGraph::IsWalkable(int x, int z) const {
  return x >= 0 && z >= 0 && x < width_ && z < depth_ && walkable_[static_cast<size_t>(Index(x, z))];
}

// Coordinates off the grid are ignored. A change made here lasts until the next Scan or
// SetDimensions, which both reset all cells.
void GridGraph::SetWalkable(int x, int z, bool walkable) {
  if (x >= 0 && z >= 0 && x < width_ && z < depth_) walkable_[static_cast<size_t>(Index(x, z))] = walkable;
}

Vector3 GridGraph::CellCenter(int x, int z) const {
  float half = nodeSize_ * 0.5f;
  return {center_.x + (static_cast<float>(x) - static_cast<float>(width_) * 0.5f) * nodeSize_ + half,
          center_.y,
          center_.z + (static_cast<float>(z) - static_cast<float>(depth_) * 0.5f) * nodeSize_ + half};
}

void GridGraph::CellAt(Vector3 world, int& x, int& z) const {
  float fx = (world.x - center_.x) / nodeSize_ + static_cast<float>(width_) * 0.5f;
  float fz = (world.z - center_.z) / nodeSize_ + static_cast<float>(depth_) * 0.5f;
  // The inner clamp runs before the cast because a far-off coordinate would not fit an int; the
  // outer one then pulls -1 and width_ onto the edge cells.
  x = std::clamp(static_cast<int>(std::floor(std::clamp(fx, -1.0f, static_cast<float>(width_)))), 0,
                 width_ - 1);
  z = std::clamp(static_cast<int>(std::floor(std::clamp(fz, -1.0f, static_cast<float>(depth_)))), 0,
                 depth_ - 1);
}

void GridGraph::Scan() {
  std::fill(walkable_.begin(), walkable_.end(), 1);
  float half = nodeSize_ * (0.5f - kScanInset);
  Vector3 cellHalf{half, scanHeight_ * 0.5f, half};
  float bottom = center_.y, top = center_.y + scanHeight_;
  for (const auto& [collider, shape] : Physics::CollectShapes(Layers::MaskOf(Layers::Obstacle), false)) {
    if (shape.bounds.max.y < bottom || shape.bounds.min.y > top) continue;
    int x0, z0, x1, z1;
    // A collider beside the grid is clamped to edge cells here; the exact overlap test below then
    // rejects it.
    CellAt(shape.bounds.min, x0, z0);
    CellAt(shape.bounds.max, x1, z1);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) {
        size_t i = static_cast<size_t>(Index(x, z));
        // A cell blocked by an earlier collider needs no second overlap test.
        if (!walkable_[i]) continue;
        Vector3 c = CellCenter(x, z);
        c.y = bottom + scanHeight_ * 0.5f;
        if (Overlap(WorldShape::Box(c, Quaternion::identity(), cellHalf), shape)) walkable_[i] = 0;
      }
  }
  scanned_ = true;
}

// Searches square rings of growing radius and picks the closest cell within the first ring that
// has a walkable one; ties go to the lowest z, then the lowest x. Returns -1 when the whole grid
// is blocked.
int GridGraph::NearestWalkable(int x, int z) const {
  if (IsWalkable(x, z)) return Index(x, z);
  int limit = std::max(width_, depth_);
  for (int r = 1; r <= limit; ++r) {
    int best = -1;
    int bestSqr = 0;
    for (int dz = -r; dz <= r; ++dz)
      for (int dx = -r; dx <= r; ++dx) {
        if (std::max(std::abs(dx), std::abs(dz)) != r || !IsWalkable(x + dx, z + dz)) continue;
        int d2 = dx * dx + dz * dz;
        if (best < 0 || d2 < bestSqr) {
          best = Index(x + dx, z + dz);
          bestSqr = d2;
        }
      }
    if (best >= 0) return best;
  }
  return -1;
}

// Unlike CellAt, this treats points off the grid as blocked. The range is tested before the cast,
// since truncation would turn -0.5 into cell 0.
bool GridGraph::WalkableAt(float wx, float wz) const {
  float fx = (wx - center_.x) / nodeSize_ + static_cast<float>(width_) * 0.5f;
  float fz = (wz - center_.z) / nodeSize_ + static_cast<float>(depth_) * 0.5f;
  if (fx < 0.0f || fz < 0.0f || fx >= static_cast<float>(width_) || fz >= static_cast<float>(depth_))
    return false;
  return IsWalkable(static_cast<int>(fx), static_cast<int>(fz));
}

bool GridGraph::ClearLine(Vector3 a, Vector3 b) const {
  float dx = b.x - a.x, dz = b.z - a.z;
  float length = std::sqrt(dx * dx + dz * dz);
  if (length < 1e-6f) return WalkableAt(a.x, a.z);
  float side = kClearance * nodeSize_;
  float px = -dz / length * side, pz = dx / length * side;
  // Samples lie at most a quarter cell apart: a line of length 3 with node size 1 takes 12 steps,
  // so 13 positions, each tested at its middle and 0.4 to either side.
  int steps = static_cast<int>(std::ceil(length / (nodeSize_ * 0.25f)));
  for (int i = 0; i <= steps; ++i) {
    float t = static_cast<float>(i) / static_cast<float>(steps);
    float x = a.x + dx * t, z = a.z + dz * t;
    if (!WalkableAt(x, z) || !WalkableAt(x + px, z + pz) || !WalkableAt(x - px, z - pz)) return false;
  }
  return true;
}

GridPath GridGraph::FindPath(Vector3 start, Vector3 goal) {
  GridPath path;
  int sx, sz, gx, gz;
  CellAt(start, sx, sz);
  CellAt(goal, gx, gz);
  int from = NearestWalkable(sx, sz), to = NearestWalkable(gx, gz);
  if (from < 0 || to < 0) return path;
  bool reached = search_.Find(width_, depth_, walkable_, from, to, route_);
  // The last test catches a goal beyond the border, which CellAt has already clamped to an edge
  // cell that may well be walkable.
  path.complete = reached && Index(gx, gz) == to && WalkableAt(goal.x, goal.z);

  std::vector<Vector3> waypoints;
  // Starts at 1 because route_[0] is the cell the walker already stands in. When both ends share a
  // cell the list stays empty, and the end point alone becomes the path.
  for (size_t i = 1; i < route_.size(); ++i)
    waypoints.push_back(CellCenter(route_[i] % width_, route_[i] / width_));
  Vector3 last = path.complete ? Vector3{goal.x, center_.y, goal.z}
                               : CellCenter(route_.back() % width_, route_.back() / width_);
  if (waypoints.empty())
    waypoints.push_back(last);
  else
    waypoints.back() = last;

  // Keep only the waypoints a straight walk cannot skip.
  Vector3 anchor{start.x, center_.y, start.z};
  size_t i = 0;
  while (i < waypoints.size()) {
    // Advances j while the anchor still sees the next waypoint. If waypoints 0 to 2 are in clear
    // view and 3 is not, 2 is kept and becomes the new anchor. Waypoint i itself is accepted
    // untested, so each round makes progress.
    size_t j = i;
    while (j + 1 < waypoints.size() && ClearLine(anchor, waypoints[j + 1])) ++j;
    path.points.push_back(waypoints[j]);
    anchor = waypoints[j];
    i = j + 1;
  }
  return path;
}

}  // namespace bw::engine
