// The same busy screen as the rendered frame benchmark, headless: every floor
// of factory 1 open, products spawning and boxes packed, the HUD and a floor's
// level-up panel open. Counts the C++ heap allocations of a steady frame, the
// game's own apart, which should be none.
#include <benchmark/benchmark.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "busy_factory_session.h"
#include "headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_HudHeadlessFrame(benchmark::State& state) {
  bench::HeadlessGame game("hud_headless");
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  for (const std::string& line : bench::BusyFactorySession()) game.console.Execute(line);

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0;
  int64_t gameAllocations = 0;
  for (auto _ : state) {
    bench::StartCounting();
    Clock::time_point start = Clock::now();
    game.runner.RunFrame();
    Clock::time_point end = Clock::now();
    allocations += bench::StopCounting();
    gameAllocations += bench::GameAllocations();
    frames.push_back(std::chrono::duration<double, std::milli>(end - start).count());
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  bench::ReportFrames(state, frames, allocations, gameAllocations);
  bench::PrintGameAllocationSites(std::cerr, 40);
}
// One boot per process, as a player starts the game; 50 s of play, so boxes
// are packed and shipped and every timer of a floor runs many times.
BENCHMARK(BM_HudHeadlessFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3000);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
