/*
 * Keeps colliders listed in the shared physics world while they are enabled, and derives their
 * world shapes from the transform on request. No shape is cached here, so a moved object is seen
 * at its new pose by the next query.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/transform.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

void Collider::OnEnable() { PhysicsWorld::Instance().Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Instance().Remove(*this); }

void Collider::Load(const TemplateFields& fields) {
  isTrigger_ = fields.GetBool("isTrigger", isTrigger_);
  center_ = fields.GetVector3("center", center_);
}

void BoxCollider::Load(const TemplateFields& fields) {
  Collider::Load(fields);
  size_ = fields.GetVector3("size", size_);
}

void SphereCollider::Load(const TemplateFields& fields) {
  Collider::Load(fields);
  radius_ = fields.GetFloat("radius", radius_);
}

WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  return WorldShape::Box(t.TransformPoint(center()), t.rotation(),
                         Vector3::Scale(size_, t.lossyScale()) * 0.5f);
}

WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  Vector3 s = t.lossyScale();
  // A sphere stays round under uneven scale by taking the largest axis: radius 0.5 with scale (1,
  // -3, 2) gives 1.5.
  float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return WorldShape::Sphere(t.TransformPoint(center()), radius_ * scale);
}

}  // namespace bw::engine
