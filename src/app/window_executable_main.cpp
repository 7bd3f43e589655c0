// beltworks-window: the game in a window (or on the offscreen driver); started
// by beltworks, which keeps headless runs free of the window platform.
#include <malloc.h>

#include "app/command_line.h"
#include "app/headless_main.h"
#include "app/window_main.h"

int main(int argc, char** argv) {
  // Software GL compiles shaders in bursts of large short-lived allocations;
  // glibc's self-raising trim threshold then keeps megabytes of freed heap
  // resident for good (6 MiB with every floor open). A fixed threshold hands
  // them back.
  mallopt(M_MMAP_THRESHOLD, 128 * 1024);
  mallopt(M_TRIM_THRESHOLD, 128 * 1024);
  return bw::app::RunCommandLine(argc, argv, [](const bw::app::Options& options) {
    return options.headless ? bw::app::RunHeadless(options) : bw::app::RunWindowed(options);
  });
}
