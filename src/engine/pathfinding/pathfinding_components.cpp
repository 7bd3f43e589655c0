/*
 * Ties the grid graph and the path agent to the names under which object templates refer to them.
 */
#include "engine/pathfinding/pathfinding_components.h"

#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path_agent.h"
#include "engine/template/component_registry.h"

namespace bw::engine {

void RegisterPathfindingComponents() {
  ComponentRegistry::Register<GridGraph>("GridGraph");
  ComponentRegistry::Register<PathAgent>("PathAgent");
}

}  // namespace bw::engine
