// Collider shapes posed in world space, and the overlap and ray tests between
// them. Boxes are oriented; spheres take the largest axis of the scale.
#pragma once

#include "engine/math/quaternion.h"
#include "engine/math/ray.h"
#include "engine/math/vector3.h"

namespace bw::engine {

struct Bounds {
  Vector3 min, max;

  bool Overlaps(const Bounds& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y && min.z <= o.max.z &&
           o.min.z <= max.z;
  }
};

struct WorldShape {
  enum class Kind { Box, Sphere };

  Kind kind = Kind::Box;
  Vector3 center;
  Vector3 axes[3] = {Vector3::right(), Vector3::up(), Vector3::forward()};  // box only, unit length
  Vector3 halfExtents;                                                      // box only
  float radius = 0.0f;                                                      // sphere only
  Bounds bounds;

  static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  static WorldShape Sphere(Vector3 center, float radius);
};

// True when the shapes touch or intersect.
bool Overlap(const WorldShape& a, const WorldShape& b);

struct ShapeHit {
  float distance = 0.0f;
  Vector3 normal;
};

// The first surface point along the ray within maxDistance. A ray that starts
// inside the shape does not hit it, so a pick from inside a volume finds what
// lies beyond.
bool RaycastShape(const WorldShape& shape, const Ray& ray, float maxDistance, ShapeHit& hit);

}  // namespace bw::engine
