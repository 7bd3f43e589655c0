// beltworks: the game headless, or in a window through beltworks-window.
#include "app/command_line.h"
#include "app/headless_main.h"
#include "app/replay_main.h"
#include "app/window_executable.h"

int main(int argc, char** argv) {
  return bw::app::RunCommandLine(argc, argv, [argv](const bw::app::Options& options) {
    if (!options.replayFile.empty()) return bw::app::RunReplay(options);
    return options.headless ? bw::app::RunHeadless(options) : bw::app::ExecWindowExecutable(argv);
  });
}
