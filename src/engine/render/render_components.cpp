/*
 * Binds two component types to name strings in ComponentRegistry; templates go by these strings,
 * not by the class names.
 */
#include "engine/render/render_components.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/render_environment.h"
#include "engine/template/component_registry.h"

namespace bw::engine {

void RegisterRenderComponents() {
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<RenderEnvironment>("RenderEnvironment");
}

}  // namespace bw::engine
