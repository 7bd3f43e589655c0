/*
 * Turns control points into one cubic per segment plus a table of samples that maps distance along
 * the curve to a parameter. Evaluation goes from percent to distance, through ParamAt to a
 * parameter, and through SegmentAt to a cubic and its local u. Project goes the other way, from a
 * position to a percent. Build replaces the whole state and must run again when the points change.
 */
#include "engine/spline/catmull_rom_spline.h"

#include <algorithm>
#include <cmath>

namespace bw::engine {

namespace {

constexpr float kMinSpacing = 1e-3f;
// Samples per unit of chord length for the arc-length table, and the bounds per segment.
constexpr float kSamplesPerUnit = 5.0f;
constexpr int kMinSamples = 8;
constexpr int kMaxSamples = 256;

Vector3 Point(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float u) {
  return ((a * u + b) * u + c) * u + d;
}

}  // namespace

void CatmullRomSpline::Build(std::span<const Vector3> points) {
  points_.clear();
  // Dropping near-duplicates keeps d01, d12 and d23 above zero, which the divisions for m1 and m2
  // need.
  for (const Vector3& p : points)
    if (points_.empty() || Vector3::Distance(points_.back(), p) >= kMinSpacing) points_.push_back(p);
  segments_.clear();
  samples_.clear();
  length_ = 0.0f;
  if (points_.size() < 2) return;

  size_t n = points_.size();
  auto at = [&](long i) -> Vector3 {
    // Past either end the neighbour is mirrored: with points at x = 0 and 1, the one before the
    // start is at -1.
    if (i < 0) return points_[0] * 2.0f - points_[1];
    if (i >= static_cast<long>(n)) return points_[n - 1] * 2.0f - points_[n - 2];
    return points_[static_cast<size_t>(i)];
  };
  for (size_t s = 0; s + 1 < n; ++s) {
    long i = static_cast<long>(s);
    Vector3 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
    // Centripetal knot spacing (square root of the chord) keeps the curve free of loops and cusps.
    float d01 = std::sqrt(Vector3::Distance(p0, p1)), d12 = std::sqrt(Vector3::Distance(p1, p2)),
          d23 = std::sqrt(Vector3::Distance(p2, p3));
    // Tangents of a Hermite cubic at p1 and p2. The factor d12 rescales them to u in [0, 1];
    // evenly spaced points 0, 1, 2 give m1 = 1.
    Vector3 m1 = ((p1 - p0) / d01 - (p2 - p0) / (d01 + d12) + (p2 - p1) / d12) * d12;
    Vector3 m2 = ((p2 - p1) / d12 - (p3 - p1) / (d12 + d23) + (p3 - p2) / d23) * d12;
    segments_.push_back({p1 * 2.0f - p2 * 2.0f + m1 + m2, p2 * 3.0f - p1 * 3.0f - m1 * 2.0f - m2, m1, p1});
  }

  samples_.push_back({0.0f, 0.0f, points_[0]});
  for (size_t s = 0; s < segments_.size(); ++s) {
    const Cubic& seg = segments_[s];
    float chord = Vector3::Distance(points_[s], points_[s + 1]);
    // A chord of 10 gets 50 samples, a chord of 1 is raised to 8 and one of 100 is cut to 256.
    int count = std::clamp(static_cast<int>(chord * kSamplesPerUnit), kMinSamples, kMaxSamples);
    for (int k = 1; k <= count; ++k) {
      float u = static_cast<float>(k) / static_cast<float>(count);
      Vector3 p = Point(seg.a, seg.b, seg.c, seg.d, u);
      length_ += Vector3::Distance(samples_.back().position, p);
      samples_.push_back({length_, static_cast<float>(s) + u, p});
    }
  }
}

// With 3 segments, param 2.25 gives segment 2 and u 0.25, and the end value 3 gives segment 2 and
// u 1. Needs at least one segment, or size() - 1 wraps.
const CatmullRomSpline::Cubic& CatmullRomSpline::SegmentAt(float param, float& u) const {
  size_t s = std::min(static_cast<size_t>(std::max(param, 0.0f)), segments_.size() - 1);
  u = Mathf::Clamp01(param - static_cast<float>(s));
  return segments_[s];
}

// Finds the first sample beyond the target distance and interpolates from the one before: samples
// at distance 2 (param 0.5) and 4 (param 1) put distance 3 at param 0.75.
float CatmullRomSpline::ParamAt(double percent) const {
  float target = static_cast<float>(std::clamp(percent, 0.0, 1.0) * length_);
  auto it = std::upper_bound(samples_.begin(), samples_.end(), target,
                             [](float d, const Sample& s) { return d < s.distance; });
  if (it == samples_.end()) return samples_.back().param;
  if (it == samples_.begin()) return 0.0f;
  const Sample& hi = *it;
  const Sample& lo = *(it - 1);
  float span = hi.distance - lo.distance;
  float f = span > 0.0f ? (target - lo.distance) / span : 0.0f;
  return lo.param + (hi.param - lo.param) * f;
}

Vector3 CatmullRomSpline::Evaluate(double percent) const {
  if (segments_.empty()) return points_.empty() ? Vector3::zero() : points_[0];
  float u;
  const Cubic& seg = SegmentAt(ParamAt(percent), u);
  return Point(seg.a, seg.b, seg.c, seg.d, u);
}

Vector3 CatmullRomSpline::EvaluateDirection(double percent) const {
  if (segments_.empty()) return Vector3::forward();
  float u;
  const Cubic& seg = SegmentAt(ParamAt(percent), u);
  Vector3 tangent = (seg.a * (3.0f * u) + seg.b * 2.0f) * u + seg.c;
  Vector3 dir = tangent.normalized();
  return dir == Vector3::zero() ? Vector3::forward() : dir;
}

// Checks each straight piece between samples, so accuracy follows the sampling and cost the sample
// count. On a tie the earlier piece wins.
double CatmullRomSpline::Project(Vector3 point) const {
  if (samples_.size() < 2 || length_ <= 0.0f) return 0.0;
  float bestSqr = INFINITY;
  float bestDistance = 0.0f;
  for (size_t k = 1; k < samples_.size(); ++k) {
    Vector3 a = samples_[k - 1].position, b = samples_[k].position;
    Vector3 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float f = len2 > 0.0f ? Mathf::Clamp01(Vector3::Dot(point - a, ab) / len2) : 0.0f;
    float d2 = (a + ab * f - point).sqrMagnitude();
    if (d2 < bestSqr) {
      bestSqr = d2;
      bestDistance = samples_[k - 1].distance + (samples_[k].distance - samples_[k - 1].distance) * f;
    }
  }
  return static_cast<double>(bestDistance) / static_cast<double>(length_);
}

}  // namespace bw::engine
