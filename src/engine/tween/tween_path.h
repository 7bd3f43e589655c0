// The geometry of a path tween: straight segments or a Catmull-Rom curve
// through points, sampled by arc length so the mover keeps a constant speed.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/math/vector3.h"

namespace bw::engine {

enum class PathType : uint8_t { Linear, CatmullRom };

class TweenPath {
 public:
  // Keeps the vectors' capacity, so a reused path does not allocate.
  void Build(Vector3 start, std::span<const Vector3> points, PathType type, int resolution);

  float length() const { return lengths_.empty() ? 0.0f : lengths_.back(); }
  Vector3 PositionAt(float distance) const;
  // Direction of travel at that distance (not normalised; zero on a point path).
  Vector3 DirectionAt(float distance) const;

 private:
  struct Place {
    int segment;
    float u;  // parameter within the segment, 0..1
  };
  Place Locate(float distance) const;
  Vector3 Point(int segment, float u) const;
  Vector3 Tangent(int segment, float u) const;
  // The four Catmull-Rom control points of a segment; the ends are mirrored.
  void Controls(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const;

  std::vector<Vector3> points_;
  std::vector<float> lengths_;  // arc length at each sample, from 0
  PathType type_ = PathType::Linear;
  int samplesPerSegment_ = 1;
};

}  // namespace bw::engine
