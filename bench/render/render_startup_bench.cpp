// Process start to the first presented frame: `beltworks --frames 1` on the
// offscreen driver (boot to the main screen, one frame drawn and swapped,
// save and exit) for a returning player (the save exists: a fresh save's
// creation is the store's cost, measured by bench_startup), against a program
// that only makes a GL context and clears, with the peak resident memory of each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Run {
  double ms = 0;
  double rssMib = 0;
  bool ok = false;
};

Run Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  Run run;
  auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.rssMib = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  posix_spawn_file_actions_destroy(&actions);
  return run;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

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
    Run reference = Spawn({BW_BARE_CONTEXT});
    state.ResumeTiming();
    Run run = Spawn(command);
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
