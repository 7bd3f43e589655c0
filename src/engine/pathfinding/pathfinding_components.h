// Registers the path-finding module's components with the object templates
// ("GridGraph", "PathAgent"). Called once at start-up; calling it again does no
// harm.
#pragma once

namespace bw::engine {

void RegisterPathfindingComponents();

}  // namespace bw::engine
