// A centripetal Catmull-Rom curve through control points, parametrised by arc
// length: percent 0 is the first point, 1 the last, and equal steps of percent
// are equal distances along the curve. The ends continue the first and last
// chords, so the curve starts and ends heading along them.
#pragma once

#include <span>
#include <vector>

#include "engine/math/vector3.h"

namespace bw::engine {

class CatmullRomSpline {
 public:
  // Consecutive points closer than a thousandth of a unit count as one.
  void Build(std::span<const Vector3> points);

  const std::vector<Vector3>& points() const { return points_; }
  bool empty() const { return points_.empty(); }
  float length() const { return length_; }

  // Position at a fraction of the length (clamped to [0, 1]); the origin when empty.
  Vector3 Evaluate(double percent) const;
  // Unit direction of travel there; +z when the curve has no direction.
  Vector3 EvaluateDirection(double percent) const;
  // Fraction of the length at the curve point nearest to the given point.
  double Project(Vector3 point) const;

 private:
  struct Cubic {
    Vector3 a, b, c, d;  // a u³ + b u² + c u + d over u in [0, 1]
  };
  struct Sample {
    float distance;  // along the curve from the start
    float param;     // segment index + u
    Vector3 position;
  };

  // Segment and local u of a global parameter.
  const Cubic& SegmentAt(float param, float& u) const;
  float ParamAt(double percent) const;

  std::vector<Vector3> points_;
  std::vector<Cubic> segments_;
  std::vector<Sample> samples_;
  float length_ = 0.0f;
};

}  // namespace bw::engine
