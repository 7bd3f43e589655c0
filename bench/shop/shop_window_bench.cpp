// The shop window in the real game, headless: its first opening (the window
// and its thirteen cards made from their templates, filled and laid out, then
// its first frame), and a steady frame while it is open beside one of the main
// screen alone, both once the belt has filled: the shop should add no heap
// allocation, as its cards change only when something is bought.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "alloc_counter.h"
#include "headless_game.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;

// Frames of play after floor 1 opens before frames count as steady: the belt
// fills, the first boxes ride to the truck, and the pools grow to hold every
// product, box and effect the line keeps cycling.
constexpr int kFillFrames = 3600;
// Heap allocations per frame while the belt was filling (the pools growing).
double gFillAllocations = 0.0;

// Booted once for the process: a player past the tutorial with floor 1 open, on the main screen.
bench::HeadlessGame* Booted() {
  static bench::HeadlessGame* game = [] {
    auto* g = new bench::HeadlessGame("shop");
    if (!g->ok()) return static_cast<bench::HeadlessGame*>(nullptr);
    g->Run({"guide skip", "unlock 1", "newfloor-ok"});
    bench::StartCounting();
    g->runner.RunFrames(kFillFrames);
    gFillAllocations = static_cast<double>(bench::StopCounting()) / kFillFrames;
    return g;
  }();
  return game;
}

void BM_ShopFirstOpening(benchmark::State& state) {
  bench::HeadlessGame* game = Booted();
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
void SteadyFrames(benchmark::State& state, bench::HeadlessGame& game) {
  int64_t allocations = 0, frames = 0, allocating = 0;
  for (auto _ : state) {
    bench::StartCounting();
    Clock::time_point start = Clock::now();
    game.runner.RunFrames(1);
    Clock::time_point end = Clock::now();
    const int64_t made = bench::StopCounting();
    allocations += made;
    allocating += made > 0 ? 1 : 0;
    ++frames;
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  state.counters["allocs_per_frame"] = frames ? static_cast<double>(allocations) / frames : 0.0;
  // Frames that allocated at all: a product leaving the arm or packed, the save's commits.
  state.counters["allocating_frames"] = static_cast<double>(allocating);
}

// The main screen alone, what the shop's frames compare with.
void BM_MainScreenFrame(benchmark::State& state) {
  bench::HeadlessGame* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bw::WindowMgr& windows = bw::WindowMgr::Instance();
  if (windows.IsOpen("ShopWindow")) windows.CloseWindow("ShopWindow");
  game->runner.RunFrames(120);
  SteadyFrames(state, *game);
  state.counters["filling_allocs_per_frame"] = gFillAllocations;
}

void BM_ShopOpenFrame(benchmark::State& state) {
  bench::HeadlessGame* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  game->Run({"tap Win_MainWindow/Root/BG/btnShop"});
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

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
