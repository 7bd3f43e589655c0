/*
 * Makes the spline components available to templates by registering each type under the name
 * templates use for it.
 */
#include "engine/spline/spline_components.h"

#include "engine/spline/spline_mover.h"
#include "engine/spline/spline_path.h"
#include "engine/template/component_registry.h"

namespace bw::engine {

void RegisterSplineComponents() {
  ComponentRegistry::Register<SplinePath>("SplinePath");
  ComponentRegistry::Register<SplineMover>("SplineMover");
}

}  // namespace bw::engine
