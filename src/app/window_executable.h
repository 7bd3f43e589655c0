// The windowed game runs in beltworks-window, beside this executable: SDL, GL
// and audio pull in some seventy shared libraries whose loading was half of a
// headless start-up, so only the window executable links them.
#pragma once

namespace bw::app {

// Replaces this process with beltworks-window and the same arguments; returns
// only on failure, with 1 after logging why.
int ExecWindowExecutable(char** argv);

}  // namespace bw::app
