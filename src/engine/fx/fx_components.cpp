/*
 * Ties each fx component type to the name under which the component registry will know it.
 */
#include "engine/fx/fx_components.h"

#include "engine/fx/particle_system.h"
#include "engine/fx/trail_renderer.h"
#include "engine/template/component_registry.h"

namespace bw::engine {

void RegisterFxComponents() {
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
}

}  // namespace bw::engine
