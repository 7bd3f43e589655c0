// Sets up what the game runs on (save store, resource root, random seed) and
// places the launch object in the scene, which starts the game.
#pragma once

#include <string>

#include "app/options.h"

namespace bw::app {

// Opens the save in the data directory (--data-dir, or the user's), so what it
// holds can be read before the game starts (the headless clock's start). False,
// with `refusal` for the player, when another game plays on that save: this
// one must leave it untouched and exit.
bool OpenSave(const Options& options, std::string& refusal);
// Commits and closes the save at a clean quit, so its one file holds everything.
void CloseSave();
// The game's parts joined: its component types, the window framework, the hooks
// between layers and the start-up order. StartGame calls it before placing the
// launch object; tests that place their own launch call it too.
void ComposeGame();
// Everything else the game runs on, then the launch object. False when the game
// cannot start at all (logged); the caller exits non-zero.
bool StartGame(const Options& options);
// OpenSave (a refusal logged), then StartGame.
bool BootGame(const Options& options);

}  // namespace bw::app
