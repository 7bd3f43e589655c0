// Registers the spline module's components with the object templates
// ("SplinePath", "SplineMover"). Called once at start-up; calling it again does
// no harm.
#pragma once

namespace bw::engine {

void RegisterSplineComponents();

}  // namespace bw::engine
