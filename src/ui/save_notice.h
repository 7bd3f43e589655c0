// Tells the player, once the main screen shows, what start-up found wrong
// with the save: restored from its copy, started afresh, or not being written.
#pragma once

namespace bw {

void ShowSaveNotice();

}  // namespace bw
