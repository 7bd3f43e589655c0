/*
 * Answers ray and shape queries by walking all registered colliders in list order, filtering by
 * layer and computing each world shape afresh. The cost therefore grows with the number of
 * colliders.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace bw::engine {

namespace {

bool OnMask(const Collider& c, uint32_t mask) { return (Layers::MaskOf(c.gameObject().layer()) & mask) != 0; }

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, uint32_t layerMask) {
  std::optional<RaycastHit> best;
  for (Collider* c : PhysicsWorld::Instance().colliders()) {
    if (!OnMask(*c, layerMask)) continue;
    ShapeHit hit;
    // Each hit shortens the ray for the colliders that follow, so farther shapes can be rejected
    // early.
    float limit = best ? best->distance : maxDistance;
    if (!RaycastShape(c->ComputeWorldShape(), ray, limit, hit)) continue;
    // Equal distances keep the earlier collider.
    if (best && hit.distance >= best->distance) continue;
    best = RaycastHit{ray.GetPoint(hit.distance), hit.normal, hit.distance, c};
  }
  return best;
}

// The returned pairs hold plain collider pointers, so use them before any collider is destroyed.
std::vector<Physics::PosedShape> Physics::CollectShapes(uint32_t layerMask, bool includeTriggers) {
  std::vector<PosedShape> out;
  for (Collider* c : PhysicsWorld::Instance().colliders())
    if (OnMask(*c, layerMask) && (includeTriggers || !c->isTrigger()))
      out.emplace_back(c, c->ComputeWorldShape());
  return out;
}

}  // namespace bw::engine
