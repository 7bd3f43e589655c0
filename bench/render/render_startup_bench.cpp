// Process start to the first presented frame: `beltworks --frames 1` on the
// offscreen driver (boot to the main screen, one frame drawn and swapped,
// save and exit) for a returning player (the save exists: a fresh save's
// creation is the store's cost, measured by bench_startup), against a program
// that only makes a GL context and clears, with the peak resident memory of each.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "spawned_run.h"

namespace {

using bw::bench::Median;
using bw::bench::Spawn;
using bw::bench::SpawnedRun;

void BM_StartToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_bench_first_" + std::to_string(getpid()));
  std::vector<double> game, bare;
  double gameRss = 0, bareRss = 0;
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::vector<std::string> command = {BW_EXECUTABLE, "--frames", "1", "--data-dir", dir.string()};
  Spawn(command);  // makes the save
  for (auto _ : state) {
    state.PauseTiming();
    SpawnedRun reference = Spawn({BW_BARE_CONTEXT});
    state.ResumeTiming();
    SpawnedRun run = Spawn(command);
    if (!run.ok || !reference.ok) {
      state.SkipWithError("a program failed");
      break;
    }
    state.SetIterationTime(run.ms / 1000.0);
    game.push_back(run.ms);
    bare.push_back(reference.ms);
    gameRss = std::max(gameRss, run.rssMib);
    bareRss = std::max(bareRss, reference.rssMib);
  }
  state.counters["median_ms"] = Median(game);
  state.counters["bare_median_ms"] = Median(bare);
  state.counters["ratio"] = Median(bare) > 0 ? Median(game) / Median(bare) : 0;
  state.counters["peak_rss_mib"] = gameRss;
  state.counters["bare_rss_mib"] = bareRss;
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
