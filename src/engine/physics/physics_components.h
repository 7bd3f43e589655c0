// Registers the physics module's components with the object templates
// ("BoxCollider", "SphereCollider"). Called once at start-up; calling it again
// does no harm.
#pragma once

namespace bw::engine {

void RegisterPhysicsComponents();

}  // namespace bw::engine
