// What the game benchmarks share: the real game booted headless on a fresh
// data dir with its whole console, the counters a run of timed frames
// reports, and a main() that keeps the game's log lines out of the table.
#pragma once

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "engine/log/debug.h"
#include "headless_driver.h"
#include "platform/headless/headless_runner.h"

namespace bench {

// Booted once for a benchmark process, as a player starts the game; never
// torn down (the game has no teardown), only its data dir is removed.
class HeadlessGame {
 public:
  explicit HeadlessGame(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / ("bw_bench_" + name + "_" + std::to_string(getpid()))) {
    std::filesystem::remove_all(dir_);
    bw::app::Options options;
    options.dataDir = dir_.string();
    options.hasSeed = true;
    options.headless = true;
    ok_ = bw::app::BootGame(options);
    if (!ok_) return;
    bw::app::RegisterAllCommands(console);
    runner.RunFrames(2);
  }
  ~HeadlessGame() { std::filesystem::remove_all(dir_); }
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  bool ok() const { return ok_; }
  // Console lines, as a script runs them; the answer to the last one.
  std::string Run(std::initializer_list<std::string> lines) {
    out.str("");
    for (const std::string& line : lines) {
      out.str("");
      console.Execute(line);
    }
    return out.str();
  }

  bw::platform::HeadlessRunner runner{1700000000LL * 1000000};
  HeadlessDriver driver{runner};
  std::ostringstream out;
  bw::app::Console console{out, driver};

 private:
  std::filesystem::path dir_;
  bool ok_ = false;
};

// The median and slowest of the frames' times (ms, sorted here) and the heap
// allocations per frame (all, and the game's own where it was told apart), as
// the benchmark's counters.
inline void ReportFrames(benchmark::State& state, std::vector<double>& frameMs, int64_t allocations,
                         int64_t gameAllocations = -1) {
  std::sort(frameMs.begin(), frameMs.end());
  if (!frameMs.empty()) {
    state.counters["median_ms"] = frameMs[frameMs.size() / 2];
    state.counters["max_ms"] = frameMs.back();
  }
  state.counters["allocs_per_frame"] =
      frameMs.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frameMs.size());
  if (gameAllocations >= 0)
    state.counters["game_allocs_per_frame"] =
        frameMs.empty() ? 0.0 : static_cast<double>(gameAllocations) / static_cast<double>(frameMs.size());
}

// The body of a game benchmark's main(): the game's start-up lines would bury the table.
inline int RunQuietly(int argc, char** argv) {
  bw::engine::Debug::SetEchoToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
