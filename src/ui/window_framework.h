// Joins the window framework to the game at start-up: registers the UI
// components with the object templates (the engine's and the game's). Call once
// before the launch object starts the game; calling it again does no harm.
#pragma once

namespace bw {

void InstallWindowFramework();

}  // namespace bw
