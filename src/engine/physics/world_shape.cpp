/*
 * Builds posed boxes and spheres with their axis-aligned bounds, and answers overlap and ray
 * queries on them. Overlap rejects by bounds first, then picks the test for the pair of kinds;
 * RaycastShape picks by the one kind. The box tests project onto the box's unit axes, which takes
 * care of rotation.
 */
#include "engine/physics/world_shape.h"

#include <cmath>
#include <limits>
#include <utility>

namespace bw::engine {

namespace {

float Component(Vector3 v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }

// Clamping the centre offset along each box axis gives the box point nearest the sphere. With half
// extent 1 and offset 3 on one axis, that point lies at 1, and a radius of 2 just touches.
bool BoxSphere(const WorldShape& box, const WorldShape& sphere) {
  Vector3 d = sphere.center - box.center;
  Vector3 closest = box.center;
  for (int i = 0; i < 3; ++i) {
    float h = Component(box.halfExtents, i);
    closest += box.axes[i] * Mathf::Clamp(Vector3::Dot(d, box.axes[i]), -h, h);
  }
  return (sphere.center - closest).sqrMagnitude() <= sphere.radius * sphere.radius;
}

// Separating-axis test over the 15 candidate axes of two oriented boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
  constexpr float kParallel = 1e-6f;
  float r[3][3], absR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
      // The small addition widens the projected extents, so rounding on near-parallel edges, whose
      // cross product is almost zero, does not report a false gap.
      absR[i][j] = std::fabs(r[i][j]) + kParallel;
    }
  Vector3 d = b.center - a.center;
  float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
  float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};

  // Face axes of a: the boxes are apart if the centre distance exceeds both reaches added
  // together.
  for (int i = 0; i < 3; ++i) {
    float rb = eb[0] * absR[i][0] + eb[1] * absR[i][1] + eb[2] * absR[i][2];
    if (std::fabs(t[i]) > ea[i] + rb) return false;
  }
  for (int j = 0; j < 3; ++j) {
    float ra = ea[0] * absR[0][j] + ea[1] * absR[1][j] + ea[2] * absR[2][j];
    float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
    if (std::fabs(proj) > ra + eb[j]) return false;
  }
  // Cross products of one edge direction from each box; these catch edge-to-edge gaps that no face
  // axis shows.
  for (int i = 0; i < 3; ++i) {
    int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
    for (int j = 0; j < 3; ++j) {
      int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      float ra = ea[i1] * absR[i2][j] + ea[i2] * absR[i1][j];
      float rb = eb[j1] * absR[i][j2] + eb[j2] * absR[i][j1];
      float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
      if (std::fabs(proj) > ra + rb) return false;
    }
  }
  return true;
}

// Clips the ray against three slabs, keeping the latest entry and the earliest exit. For half
// extent 1, origin -3 and direction 1 along an axis, entry is 2 and exit 4, so the hit is at 2
// with the normal on the negative side.
bool RayBox(const WorldShape& box, const Ray& ray, float maxDistance, ShapeHit& hit) {
  Vector3 rel = ray.origin - box.center;
  float tNear = -std::numeric_limits<float>::infinity();
  float tFar = std::numeric_limits<float>::infinity();
  int nearAxis = -1;
  float nearSign = 0.0f;
  bool inside = true;
  for (int i = 0; i < 3; ++i) {
    float o = Vector3::Dot(rel, box.axes[i]);
    float d = Vector3::Dot(ray.direction, box.axes[i]);
    float h = Component(box.halfExtents, i);
    if (std::fabs(o) > h) inside = false;
    // Dividing by d is no use for a ray parallel to the slab; it misses if it starts outside, and
    // otherwise this slab sets no limit.
    if (std::fabs(d) < 1e-9f) {
      if (std::fabs(o) > h) return false;
      continue;
    }
    float t1 = (-h - o) / d, t2 = (h - o) / d;
    float sign = -1.0f;  // entering through the face on the negative side
    if (t1 > t2) {
      std::swap(t1, t2);
      sign = 1.0f;
    }
    if (t1 > tNear) {
      tNear = t1;
      nearAxis = i;
      nearSign = sign;
    }
    tFar = std::fmin(tFar, t2);
    if (tNear > tFar) return false;
  }
  if (inside || nearAxis < 0 || tNear < 0.0f || tNear > maxDistance) return false;
  hit.distance = tNear;
  hit.normal = box.axes[nearAxis] * nearSign;
  return true;
}

bool RaySphere(const WorldShape& sphere, const Ray& ray, float maxDistance, ShapeHit& hit) {
  Vector3 m = ray.origin - sphere.center;
  // Solves the quadratic for a direction of unit length. With radius 1 and an origin 3 from the
  // centre, aimed at it, c is 8, b is -3, disc is 1 and t is 2.
  float c = m.sqrMagnitude() - sphere.radius * sphere.radius;
  if (c <= 0.0f) return false;
  float b = Vector3::Dot(m, ray.direction);
  if (b > 0.0f) return false;
  float disc = b * b - c;
  if (disc < 0.0f) return false;
  float t = -b - std::sqrt(disc);
  if (t > maxDistance) return false;
  hit.distance = t;
  hit.normal = (ray.GetPoint(t) - sphere.center).normalized();
  return true;
}

}  // namespace

WorldShape WorldShape::Box(Vector3 center, Quaternion rotation, Vector3 halfExtents) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  s.axes[0] = rotation * Vector3::right();
  s.axes[1] = rotation * Vector3::up();
  s.axes[2] = rotation * Vector3::forward();
  // Negative extents would invert the clamp and slab ranges, so their sign is dropped.
  s.halfExtents = {std::fabs(halfExtents.x), std::fabs(halfExtents.y), std::fabs(halfExtents.z)};
  Vector3 reach;
  // The world reach sums the absolute parts of each scaled axis: a cube of half extent 1 turned 45
  // degrees about up reaches about 1.41 along x and z.
  for (int i = 0; i < 3; ++i) {
    Vector3 axis = s.axes[i] * Component(s.halfExtents, i);
    reach += Vector3{std::fabs(axis.x), std::fabs(axis.y), std::fabs(axis.z)};
  }
  s.bounds = {center - reach, center + reach};
  return s;
}

WorldShape WorldShape::Sphere(Vector3 center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = std::fabs(radius);
  Vector3 reach{s.radius, s.radius, s.radius};
  s.bounds = {center - reach, center + reach};
  return s;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
  if (!a.bounds.Overlaps(b.bounds)) return false;
  using Kind = WorldShape::Kind;
  if (a.kind == Kind::Sphere && b.kind == Kind::Sphere) {
    float r = a.radius + b.radius;
    return (a.center - b.center).sqrMagnitude() <= r * r;
  }
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxBox(a, b);
  return a.kind == Kind::Box ? BoxSphere(a, b) : BoxSphere(b, a);
}

bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, ShapeHit& hit) {
  if (ray.direction == Vector3::zero()) return false;
  return shape.kind == WorldShape::Kind::Box ? RayBox(shape, ray, maxDistance, hit)
                                             : RaySphere(shape, ray, maxDistance, hit);
}

}  // namespace bw::engine
