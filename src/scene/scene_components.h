// Registers the factory scene's components with the object templates, and the
// engine components its templates are made of. Called once at boot, before the
// first template is instantiated; calling it again does no harm.
#pragma once

namespace bw {

void RegisterSceneComponents();

}  // namespace bw
