/*
 * Turns a start position and waypoints into a route that can be read by distance travelled. Build
 * must run first: it stores the points and a running table of lengths at sample points. PositionAt
 * and DirectionAt then ask Locate for the segment and parameter at a distance and evaluate the
 * curve or its derivative there.
 */
#include "engine/tween/tween_path.h"

#include <algorithm>

namespace bw::engine {

void TweenPath::Build(Vector3 start, std::span<const Vector3> points, PathType type, int resolution) {
  type_ = type;
  // One sample measures a straight segment exactly. Three points after the start give 4 table
  // entries on lines and 31 on a curve at resolution 10.
  samplesPerSegment_ = type == PathType::CatmullRom ? std::max(resolution, 1) : 1;
  points_.clear();
  points_.push_back(start);
  points_.insert(points_.end(), points.begin(), points.end());
  lengths_.clear();
  lengths_.push_back(0.0f);
  const int segments = static_cast<int>(points_.size()) - 1;
  for (int s = 0; s < segments; ++s) {
    Vector3 previous = points_[s];
    for (int k = 1; k <= samplesPerSegment_; ++k) {
      Vector3 next = Point(s, static_cast<float>(k) / static_cast<float>(samplesPerSegment_));
      lengths_.push_back(lengths_.back() + Vector3::Distance(previous, next));
      previous = next;
    }
  }
}

TweenPath::Place TweenPath::Locate(float distance) const {
  const int samples = static_cast<int>(lengths_.size()) - 1;
  if (samples <= 0) return {-1, 0.0f};
  distance = std::clamp(distance, 0.0f, lengths_.back());
  // Finds the first entry past the distance, so the one before it opens the span: lengths 0, 3, 7
  // and distance 5 give k = 1 and fraction 0.5. At the full length there is no such entry, hence
  // the clamp.
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), distance);
  int k = std::clamp(static_cast<int>(it - lengths_.begin()) - 1, 0, samples - 1);
  float span = lengths_[k + 1] - lengths_[k];
  float fraction = span > 0.0f ? (distance - lengths_[k]) / span : 0.0f;
  if (distance >= lengths_.back()) {
    k = samples - 1;
    fraction = 1.0f;
  }
  // With 10 samples per segment, k = 23 and fraction 0.5 give segment 2, u = 0.35.
  return {k / samplesPerSegment_,
          (static_cast<float>(k % samplesPerSegment_) + fraction) / static_cast<float>(samplesPerSegment_)};
}

Vector3 TweenPath::PositionAt(float distance) const {
  Place place = Locate(distance);
  if (place.segment < 0) return points_.empty() ? Vector3::zero() : points_.front();
  // Exactly on the points at the segment ends, whatever the curve's rounding.
  if (place.u >= 1.0f) return points_[place.segment + 1];
  return Point(place.segment, place.u);
}

Vector3 TweenPath::DirectionAt(float distance) const {
  Place place = Locate(distance);
  return place.segment < 0 ? Vector3::zero() : Tangent(place.segment, place.u);
}

void TweenPath::Controls(int segment, Vector3& p0, Vector3& p1, Vector3& p2, Vector3& p3) const {
  const int last = static_cast<int>(points_.size()) - 1;
  p1 = points_[segment];
  p2 = points_[segment + 1];
  // An end segment has no neighbour, so the missing point extends it in a straight line: p1 = 0
  // and p2 = 4 give p0 = -4.
  p0 = segment > 0 ? points_[segment - 1] : p1 * 2.0f - p2;
  p3 = segment + 2 <= last ? points_[segment + 2] : p2 * 2.0f - p1;
}

Vector3 TweenPath::Point(int segment, float u) const {
  if (type_ == PathType::Linear) return Vector3::LerpUnclamped(points_[segment], points_[segment + 1], u);
  Vector3 p0, p1, p2, p3;
  Controls(segment, p0, p1, p2, p3);
  float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

// The derivative of Point by u; its length varies with the spacing of the points.
Vector3 TweenPath::Tangent(int segment, float u) const {
  if (type_ == PathType::Linear) return points_[segment + 1] - points_[segment];
  Vector3 p0, p1, p2, p3;
  Controls(segment, p0, p1, p2, p3);
  return ((p2 - p0) + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * (2.0f * u) +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * (3.0f * u * u)) *
         0.5f;
}

}  // namespace bw::engine
