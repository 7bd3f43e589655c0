// Registers the camera module's component with the object templates
// ("Camera"). Called once at start-up; calling it again does no harm.
#pragma once

namespace bw::engine {

void RegisterCameraComponents();

}  // namespace bw::engine
