// Registers the render module's components with the object templates
// ("MeshRenderer", "RenderEnvironment"). Called once at start-up; calling it again does no harm.
#pragma once

namespace bw::engine {

void RegisterRenderComponents();

}  // namespace bw::engine
