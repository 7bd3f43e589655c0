// beltworks: the game. Without a window backend in this build it runs headless.
#include <iostream>

#include "app/headless_main.h"
#include "app/options.h"
#include "engine/log/debug.h"

int main(int argc, char** argv) {
  std::string error;
  std::optional<bw::app::Options> options = bw::app::ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "beltworks: " << error << "\n\n" << bw::app::UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << bw::app::UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "beltworks " BW_VERSION "\n";
    return 0;
  }
  if (!options->headless)
    bw::engine::Debug::LogWarning("This build has no window backend yet; running headless.");
  return bw::app::RunHeadless(*options);
}
