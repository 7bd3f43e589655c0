// beltworks: the game, in a window unless --headless.
#include <iostream>

#include "app/headless_main.h"
#include "app/options.h"
#include "app/window_main.h"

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
  return options->headless ? bw::app::RunHeadless(*options) : bw::app::RunWindowed(*options);
}
