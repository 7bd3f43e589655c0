// Puts the game's process-wide state back as a fresh process has it: the
// managers, the reference tables and the message bus, then the engine.
#pragma once

namespace bw::test {

// Clears the views and windows while their scene objects still stand, empties
// the scene and the engine's state, then clears the model's managers in the
// reverse of the start-up order and drops the reference tables.
void ResetGame();

}  // namespace bw::test
