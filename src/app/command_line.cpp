/*
 * Turns the argument list into an exit status: 2 with the usage on standard error when parsing
 * fails, 0 after help or version, otherwise whatever `run` returns.
 */
#include "app/command_line.h"

#include <iostream>
#include <string>

namespace bw::app {

int RunCommandLine(int argc, char** argv, const std::function<int(const Options&)>& run) {
  std::string error;
  std::optional<Options> options = ParseOptions(argc, argv, error);
  if (!options) {
    std::cerr << "beltworks: " << error << "\n\n" << UsageText();
    return 2;
  }
  if (options->help) {
    std::cout << UsageText();
    return 0;
  }
  if (options->version) {
    std::cout << "beltworks " BW_VERSION "\n";
    return 0;
  }
  return run(*options);
}

}  // namespace bw::app
