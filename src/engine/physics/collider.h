// Base of the box and sphere colliders. A collider takes part in ray casts and
// trigger contacts while it is active and enabled; a trigger reports contacts
// with any other collider, a solid one only with triggers.
#pragma once

#include <cstdint>

#include "engine/physics/world_shape.h"
#include "engine/scene/component.h"

namespace bw::engine {

class TemplateFields;

class Collider : public Component {
 public:
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  // Local offset of the shape's centre from the transform.
  Vector3 center() const { return center_; }
  void SetCenter(Vector3 center) { center_ = center; }

  // The shape at the transform's current world pose.
  virtual WorldShape ComputeWorldShape() const = 0;

  // Template fields: "isTrigger", "center".
  void Load(const TemplateFields& fields);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;

  bool isTrigger_ = false;
  Vector3 center_;
  uint64_t serial_ = 0;  // registration order, 0 while not registered
};

class BoxCollider : public Collider {
 public:
  // Full edge lengths in local units.
  Vector3 size() const { return size_; }
  void SetSize(Vector3 size) { size_ = size; }
  WorldShape ComputeWorldShape() const override;
  // Template fields: the collider's, and "size".
  void Load(const TemplateFields& fields);

 private:
  Vector3 size_ = Vector3::one();
};

class SphereCollider : public Collider {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  WorldShape ComputeWorldShape() const override;
  // Template fields: the collider's, and "radius".
  void Load(const TemplateFields& fields);

 private:
  float radius_ = 0.5f;
};

}  // namespace bw::engine
