// The command line of the beltworks executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace bw::app {

struct Options {
  std::string dataDir;  // empty: the per-user default
  std::string assetsDir;
  std::string scriptFile;
  std::string screenshotFile;
  std::string viewTemplate;
  std::string replayFile;  // --replay: play this recording instead of a session
  uint64_t seed = 0;
  bool hasSeed = false;
  int width = 0, height = 0;  // 0: the runner's default size
  int frames = 0;
  bool headless = false;
  bool console = false;
  bool adsOff = false;  // --ads off: no rewarded ad is ever ready
  bool help = false;
  bool version = false;
};

// Parses argv; on a bad argument returns nullopt and fills error.
std::optional<Options> ParseOptions(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace bw::app
