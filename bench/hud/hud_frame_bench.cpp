// The real game's frame as a player sees it, at 750x1334 on the offscreen
// driver: factory 1 with all ten floors open and the belt full, the currency
// bar and the main screen over it, and one floor's level-up panel open. Times
// whole frames (update, UI, draw, present) and counts the renderer's draw
// calls and the C++ heap allocations of a steady frame, which should be none:
// texts are laid out again only when they change.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "busy_factory_session.h"
#include "headless_game.h"
#include "platform/sdl/window_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

class Driver : public bw::app::FrameDriver {
 public:
  explicit Driver(bw::platform::WindowRunner& runner) : runner_(runner) {}
  void RunFrames(int64_t count) override { runner_.RunFrames(count); }
  void RunInputFrame(const std::function<void()>& setInput) override { runner_.RunInputFrame(setInput); }
  void JumpClock(double seconds) override { runner_.JumpClock(seconds); }
  int64_t frames() const override { return runner_.frames(); }
  bool Draws() const override { return true; }

 private:
  bw::platform::WindowRunner& runner_;
};

void BM_HudFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_bench_hud_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  bw::platform::WindowRunner runner;
  bw::platform::WindowRunConfig config;
  config.logicalWidth = 750;
  config.logicalHeight = 1334;
  config.offscreen = true;
  if (!runner.Open(config)) {
    state.SkipWithError("no offscreen GL context");
    return;
  }
  bw::app::Options options;
  options.dataDir = dir.string();
  options.hasSeed = true;
  options.width = config.logicalWidth;
  options.height = config.logicalHeight;
  if (!bw::app::BootGame(options)) {
    state.SkipWithError("the game did not boot");
    return;
  }
  Driver driver(runner);
  std::ostringstream out;
  bw::app::Console console(out, driver);
  bw::app::RegisterAllCommands(console);
  runner.RunFrames(2);
  for (const std::string& line : bench::BusyFactorySession()) console.Execute(line);

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0;
  int64_t gameAllocations = 0;
  int64_t rebuilds = 0;
  for (auto _ : state) {
    bench::StartCounting();
    Clock::time_point start = Clock::now();
    runner.RunFrame();
    Clock::time_point end = Clock::now();
    allocations += bench::StopCounting();
    gameAllocations += bench::GameAllocations();
    rebuilds += runner.renderStats().mergedRebuilds;
    frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  bench::ReportFrames(state, frames, allocations, gameAllocations);
  const bw::platform::RenderStats& stats = runner.renderStats();
  state.counters["draw_calls"] = stats.drawCalls;
  state.counters["ui_draws"] = stats.uiDraws;
  // Still geometry is merged once and kept: rebuilds over the whole run, each an upload.
  state.counters["merged_rebuilds"] = static_cast<double>(rebuilds);
  bench::PrintGameAllocationSites(std::cerr, 40);
  std::filesystem::remove_all(dir);
}
// One boot per process: the game is booted once, as a player starts it.
BENCHMARK(BM_HudFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1500);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
