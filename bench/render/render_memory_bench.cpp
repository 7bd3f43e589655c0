// Peak resident memory of a windowed session on the offscreen driver: a fresh
// player who opens all ten floors of the first factory one after another
// (paying, skipping each build, confirming it and levelling the floor once),
// then plays ten more seconds. Run at the window's default size and at the
// phone-sized 750x1334 the frame benchmark draws.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "spawned_run.h"

namespace {

std::filesystem::path WriteSessionScript(const std::filesystem::path& dir) {
  std::filesystem::path script = dir / "all_floors.txt";
  std::ofstream out(script);
  out << "addcash 1e15\nguide skip\n";
  for (int floor = 1; floor <= 10; ++floor)
    out << "unlock " << floor << "\nskip " << floor << " ad\nunlock " << floor
        << "\nframes 120\nnewfloor-ok\nupgrade " << floor << "\n";
  out << "frames 600\nquit\n";
  return script;
}

void BM_SessionPeakMemory(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  const std::string size = std::to_string(state.range(0)) + "x" + std::to_string(state.range(1));
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_bench_session_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const std::string script = WriteSessionScript(dir).string();
  std::vector<double> rss;
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::path save = dir / ("save" + std::to_string(rss.size()));
    std::filesystem::create_directories(save);
    state.ResumeTiming();
    bw::bench::SpawnedRun run =
        bw::bench::Spawn({BW_EXECUTABLE, "--size", size, "--data-dir", save.string(), "--script", script});
    if (!run.ok) {
      state.SkipWithError("the session failed");
      break;
    }
    state.SetIterationTime(run.ms / 1000.0);
    rss.push_back(run.rssMib);
  }
  state.counters["median_rss_mib"] = bw::bench::Median(rss);
  state.counters["peak_rss_mib"] = rss.empty() ? 0 : *std::max_element(rss.begin(), rss.end());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SessionPeakMemory)
    ->Args({450, 800})
    ->Args({750, 1334})
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
