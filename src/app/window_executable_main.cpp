// beltworks-window: the game in a window (or on the offscreen driver); started
// by beltworks, which keeps headless runs free of the window platform.
#include "app/command_line.h"
#include "app/headless_main.h"
#include "app/window_main.h"

int main(int argc, char** argv) {
  return bw::app::RunCommandLine(argc, argv, [](const bw::app::Options& options) {
    return options.headless ? bw::app::RunHeadless(options) : bw::app::RunWindowed(options);
  });
}
