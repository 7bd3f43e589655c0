// Whole-process start-up: exec `beltworks --headless` on a fresh data dir,
// boot to the Main state, quit, and wait for the exit.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

extern char** environ;

namespace {

void BM_HeadlessStartToMainAndExit(benchmark::State& state) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_bench_startup_" + std::to_string(getpid()));
  std::string dirText = dir.string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The game logs to standard error; keep it out of the benchmark's output.
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    state.ResumeTiming();
    const char* argv[] = {BW_EXECUTABLE, "--headless", "--data-dir", dirText.c_str(), nullptr};
    pid_t pid = 0;
    if (posix_spawn(&pid, BW_EXECUTABLE, &actions, nullptr, const_cast<char**>(argv), environ) != 0) {
      state.SkipWithError("cannot start beltworks");
      break;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      state.SkipWithError("beltworks exited with an error");
      break;
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HeadlessStartToMainAndExit)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
