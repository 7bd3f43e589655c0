// Sets up what the game runs on (save store, resource root, random seed) and
// places the launch object in the scene, which starts the game.
#pragma once

#include "app/options.h"

namespace bw::app {

// Opens the save in the data directory (--data-dir, or the user's), so what it
// holds can be read before the game starts (the headless clock's start).
void OpenSave(const Options& options);
// The game's parts joined: its component types, the window framework, the hooks
// between layers and the start-up order. StartGame calls it before placing the
// launch object; tests that place their own launch call it too.
void ComposeGame();
// Everything else the game runs on, then the launch object. False when the game
// cannot start at all (logged); the caller exits non-zero.
bool StartGame(const Options& options);
// OpenSave, then StartGame.
bool BootGame(const Options& options);

}  // namespace bw::app
