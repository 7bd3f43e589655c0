// This session's recording: started with the game in the data directory's
// recordings folder (the newest few sessions kept), checkpointed with the
// state line, finished at a clean quit.
#pragma once

#include "app/console.h"
#include "app/session_start.h"

namespace bw::app {

// Does nothing without a data directory (tests on an in-memory store).
void StartRecording(const SessionStart& start);
// Checkpoints hash the state line this console prints.
void CheckpointWith(Console& console);
void FinishRecording();

}  // namespace bw::app
