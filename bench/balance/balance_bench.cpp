// Whole-process balance runs: exec `beltworks-balance` for 24 game hours of a
// profile (tables loaded, model booted, played, summary written) and wait for
// the exit. The target is under 2 s for the active profile.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

void RunBalance(benchmark::State& state, const char* profile, bool ads) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Only the wall time matters here: the summary line and any log go nowhere.
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  const char* argv[] = {BW_BALANCE_EXECUTABLE,   "--profile", profile, "--hours", "24",
                        ads ? "--ads" : nullptr, nullptr};
  for (auto _ : state) {
    pid_t pid = 0;
    if (posix_spawn(&pid, BW_BALANCE_EXECUTABLE, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("cannot start beltworks-balance");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("beltworks-balance exited with an error");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  state.counters["game_hours_per_s"] =
      benchmark::Counter(24.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_Balance24hActive(benchmark::State& state) { RunBalance(state, "active", false); }
void BM_Balance24hActiveAds(benchmark::State& state) { RunBalance(state, "active", true); }
void BM_Balance24hIdle(benchmark::State& state) { RunBalance(state, "idle", false); }

BENCHMARK(BM_Balance24hActive)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Balance24hActiveAds)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Balance24hIdle)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
