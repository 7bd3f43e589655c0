// Queries against the active colliders: the nearest hit of a ray, and the
// posed shapes of the colliders on some layers (the path-finding scan).
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

#include "engine/math/ray.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace bw::engine {

class Transform;

struct RaycastHit {
  Vector3 point;
  Vector3 normal;
  float distance = 0.0f;
  Collider* collider = nullptr;

  Transform& transform() const { return collider->transform(); }
};

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  // The nearest collider (trigger or solid) on the masked layers that the ray
  // enters within maxDistance; colliders around the ray's origin are not hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                           uint32_t layerMask = Layers::DefaultRaycastMask);

  using PosedShape = std::pair<Collider*, WorldShape>;
  // Active colliders on the masked layers with their current world shapes.
  static std::vector<PosedShape> CollectShapes(uint32_t layerMask, bool includeTriggers);
};

}  // namespace bw::engine
