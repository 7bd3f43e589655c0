// Sets up what the game runs on (save store, resource root, random seed) and
// places the launch object in the scene, which starts the game.
#pragma once

#include "app/options.h"

namespace bw::app {

// False when the game cannot start at all (logged); the caller exits non-zero.
bool BootGame(const Options& options);

// The executables take a first run's language from the desktop; games booted inside
// tests stay in English, so what they show does not depend on the machine running them.
void InstallDeviceLanguage();

}  // namespace bw::app
