// Console lines against a running headless game, so every command's argument
// parser meets damaged text. The frames an input asks for are capped, so a run
// stays short; the game itself plays on from one input to the next.
#include <stdlib.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "app/options.h"
#include "fuzz_log.h"
#include "platform/headless/headless_runner.h"

namespace {

constexpr int64_t kMaxFramesPerCommand = 2;
constexpr std::size_t kMaxLines = 16;

class CappedDriver : public bw::app::FrameDriver {
 public:
  explicit CappedDriver(bw::platform::HeadlessRunner& runner) : runner_(runner) {}
  void RunFrames(int64_t count) override {
    runner_.RunFrames(std::clamp<int64_t>(count, 0, kMaxFramesPerCommand));
  }
  void JumpClock(double seconds) override { runner_.JumpClock(seconds); }
  int64_t frames() const override { return runner_.frames(); }

 private:
  bw::platform::HeadlessRunner& runner_;
};

// Answers go nowhere: only what the commands do counts.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
};

// The save's folder, removed when libFuzzer ends the run.
struct DataDir {
  std::filesystem::path path;
  ~DataDir() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

DataDir dataDir;
std::unique_ptr<bw::platform::HeadlessRunner> runner;
std::unique_ptr<CappedDriver> driver;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  bw::fuzz::QuietLog();
  std::string pattern = (std::filesystem::temp_directory_path() / "bw-fuzz-console-XXXXXX").string();
  bw::app::Options options;
  dataDir.path = mkdtemp(pattern.data());
  options.dataDir = dataDir.path.string();
  options.headless = true;
  options.hasSeed = true;
  options.seed = 1;
  std::string refusal;
  if (!bw::app::OpenSave(options, refusal)) abort();
  runner = std::make_unique<bw::platform::HeadlessRunner>(1767225600LL * 1000000);
  if (!bw::app::StartGame(options)) abort();
  runner->RunFrames(60);
  driver = std::make_unique<CappedDriver>(*runner);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  NullBuffer buffer;
  std::ostream out(&buffer);
  bw::app::Console console(out, *driver);
  bw::app::RegisterAllCommands(console);
  std::string_view text(reinterpret_cast<const char*>(data), size);
  for (std::size_t lines = 0; lines < kMaxLines && !text.empty() && !console.stopped(); ++lines) {
    std::size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    // quit would end the game for every later input, and has nothing to parse.
    std::vector<std::string> tokens = bw::app::Tokenize(line);
    if (tokens.empty() || tokens.front() != "quit") console.Execute(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return 0;
}
