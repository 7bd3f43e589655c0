// Registers the fx module's components with the object templates
// ("ParticleSystem", "TrailRenderer"). Called once at start-up; calling it
// again does no harm.
#pragma once

namespace bw::engine {

void RegisterFxComponents();

}  // namespace bw::engine
