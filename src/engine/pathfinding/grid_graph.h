// A walkable grid on the horizontal plane through its centre: width × depth
// square cells of nodeSize units. A scan blocks every cell whose column (the
// cell's footprint from the plane up to scanHeight) touches a solid collider on
// the "Obstacle" layer; the game scans once at start-up.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/pathfinding/astar_search.h"
#include "engine/scene/component.h"

namespace bw::engine {

class TemplateFields;

struct GridPath {
  // Waypoints after the start, on the grid plane; the last is the goal itself
  // when it could be reached.
  std::vector<Vector3> points;
  bool complete = false;
};

class GridGraph : public Component {
 public:
  // The first active graph, which agents search on.
  static GridGraph* Active();

  int width() const { return width_; }
  int depth() const { return depth_; }
  // Cell counts of at least 1 each; every cell becomes walkable until the next scan.
  void SetDimensions(int width, int depth);
  float nodeSize() const { return nodeSize_; }
  void SetNodeSize(float size) { nodeSize_ = size > 0.0f ? size : nodeSize_; }
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }
  float scanHeight() const { return scanHeight_; }
  void SetScanHeight(float height) { scanHeight_ = height; }

  void Scan();
  bool scanned() const { return scanned_; }

  // Template fields: "width", "depth" (cells), "nodeSize", "center", "scanHeight".
  void Load(const TemplateFields& fields);

  bool IsWalkable(int x, int z) const;
  void SetWalkable(int x, int z, bool walkable);
  Vector3 CellCenter(int x, int z) const;
  // The cell under a world point; points off the grid take the nearest edge cell.
  void CellAt(Vector3 world, int& x, int& z) const;

  // Shortest route between two world points over walkable cells, straightened
  // where a clear line allows. A blocked start or goal moves to the nearest
  // walkable cell.
  GridPath FindPath(Vector3 start, Vector3 goal);

  void OnEnable() override;
  void OnDisable() override;

 private:
  int Index(int x, int z) const { return z * width_ + x; }
  int NearestWalkable(int x, int z) const;
  // Whether a body a little narrower than a cell can walk straight between the points.
  bool ClearLine(Vector3 a, Vector3 b) const;
  bool WalkableAt(float wx, float wz) const;

  int width_ = 10;
  int depth_ = 10;
  float nodeSize_ = 1.0f;
  Vector3 center_;
  float scanHeight_ = 2.0f;
  bool scanned_ = false;
  std::vector<uint8_t> walkable_ = std::vector<uint8_t>(100, 1);
  AStarSearch search_;
  std::vector<int> route_;
};

}  // namespace bw::engine
