// Registers the anim module's components with the object templates
// ("Animator"). Called once at start-up; calling it again does no harm.
#pragma once

namespace bw::engine {

void RegisterAnimComponents();

}  // namespace bw::engine
