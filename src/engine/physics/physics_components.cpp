/*
 * Enters each collider class in the component registry under the text name that stands for it.
 */
#include "engine/physics/physics_components.h"

#include "engine/physics/collider.h"
#include "engine/template/component_registry.h"

namespace bw::engine {

void RegisterPhysicsComponents() {
  ComponentRegistry::Register<BoxCollider>("BoxCollider");
  ComponentRegistry::Register<SphereCollider>("SphereCollider");
}

}  // namespace bw::engine
