// Sets up what the game runs on (save store, resource root, random seed) and
// places the launch object in the scene, which starts the game.
#pragma once

#include "app/options.h"

namespace bw::app {

// False when the game cannot start at all (logged); the caller exits non-zero.
bool BootGame(const Options& options);

}  // namespace bw::app
