// The game's start-up order: which managers start, run each frame and pause,
// and in what order. Every manager joins the game here and nowhere else, so the
// order can be read (and reviewed) in one place.
#pragma once

namespace bw::app {

// Installs the order the launch object runs; call before it starts.
void InstallStartUpSteps();

}  // namespace bw::app
