// The shop window in the real game, headless: its first opening (the window
// and its thirteen cards made from their templates, filled and laid out, then
// its first frame), and a steady frame while it is open beside one of the main
// screen alone: the shop should add no heap allocation, as its cards change
// only when something is bought.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "alloc_counter.h"
#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "engine/log/debug.h"
#include "headless_driver.h"
#include "platform/headless/headless_runner.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Game {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_bench_shop_" + std::to_string(getpid()));
  bw::platform::HeadlessRunner runner{1700000000LL * 1000000};
  bench::HeadlessDriver driver{runner};
  std::ostringstream out;
  bw::app::Console console{out, driver};

  // A player past the tutorial with floor 1 open, on the main screen.
  bool Boot() {
    std::filesystem::remove_all(dir);
    bw::app::Options options;
    options.dataDir = dir.string();
    options.assetsDir = BW_ASSETS_DIR;
    options.hasSeed = true;
    if (!bw::app::BootGame(options)) return false;
    bw::app::RegisterAllCommands(console);
    runner.RunFrames(2);
    for (const char* line : {"guide skip", "unlock 1", "newfloor-ok", "frames 60"}) console.Execute(line);
    return true;
  }
};

// Booted once for the process, as a player starts the game; never torn down.
Game* Booted() {
  static Game* game = [] {
    auto* g = new Game();
    return g->Boot() ? g : nullptr;
  }();
  return game;
}

void BM_ShopFirstOpening(benchmark::State& state) {
  Game* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    bw::WindowMgr::Instance().OpenWindow("ShopWindow");
    game->runner.RunFrames(1);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

// Steady frames, timed, with the heap allocations each one makes.
void SteadyFrames(benchmark::State& state, Game& game) {
  int64_t allocations = 0, frames = 0;
  for (auto _ : state) {
    bench::StartCounting();
    Clock::time_point start = Clock::now();
    game.runner.RunFrames(1);
    Clock::time_point end = Clock::now();
    allocations += bench::StopCounting();
    ++frames;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
}

// The main screen alone, what the shop's frames compare with.
void BM_MainScreenFrame(benchmark::State& state) {
  Game* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bw::WindowMgr& windows = bw::WindowMgr::Instance();
  if (windows.IsOpen("ShopWindow")) windows.CloseWindow("ShopWindow");
  game->runner.RunFrames(120);
  SteadyFrames(state, *game);
}

void BM_ShopOpenFrame(benchmark::State& state) {
  Game* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  game->console.Execute("tap Win_MainWindow/Root/BG/btnShop");
  game->runner.RunFrames(120);
  SteadyFrames(state, *game);
}

// The main screen first, while the shop was never made. The first opening runs
// once: a later one reuses the window and its cards.
// The frames then run with the shop open (the tap opens it when the first
// benchmark was filtered out).
BENCHMARK(BM_MainScreenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);
BENCHMARK(BM_ShopFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_ShopOpenFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1200);

}  // namespace

int main(int argc, char** argv) {
  // Quiet: the game's start-up lines would bury the table.
  bw::engine::Debug::SetEchoToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
