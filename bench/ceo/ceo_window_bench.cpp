// The CEO window in the headless game: a player past the tutorial with two
// CEOs hired opens it from the main screen's CEO button. The first opening
// builds the window and one entry per CEO from their templates; it is timed
// once ("first_open_ms"). Then whole frames with the window open are timed and
// their C++ heap allocations counted, beside those of as many frames before it
// opened: the factory behind it allocates a little now and then (contacts,
// tweens, saves), the window should add none, as its entries are refreshed on
// messages, not every frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "engine/log/debug.h"
#include "headless_driver.h"
#include "platform/headless/headless_runner.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_CEOWindow(benchmark::State& state) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_bench_ceo_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  bw::platform::HeadlessRunner runner(1700000000LL * 1000000);
  bw::app::Options options;
  options.dataDir = dir.string();
  options.hasSeed = true;
  options.headless = true;
  options.width = 750;
  options.height = 1334;
  if (!bw::app::BootGame(options)) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bench::HeadlessDriver driver(runner);
  std::ostringstream out;
  bw::app::Console console(out, driver);
  bw::app::RegisterAllCommands(console);
  runner.RunFrames(2);
  for (const char* line : {"guide skip", "adddiamond 1000", "hire", "hire", "frames 60"})
    console.Execute(line);

  const int64_t kClosedFrames = 600;
  bench::StartCounting();
  runner.RunFrames(kClosedFrames);
  const int64_t closedAllocations = bench::StopCounting();

  out.str("");
  Clock::time_point start = Clock::now();
  console.Execute("tap Win_MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnTip");
  runner.RunFrame();
  const double firstOpen = Milliseconds(start, Clock::now());
  if (out.str() != "ok\n") {
    state.SkipWithError(("the CEO button answered " + out.str()).c_str());
    return;
  }
  // Past the opening fade.
  runner.RunFrames(60);

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0, counted = 0;
  for (auto _ : state) {
    bench::StartCounting();
    Clock::time_point begin = Clock::now();
    runner.RunFrame();
    Clock::time_point end = Clock::now();
    allocations += bench::StopCounting();
    ++counted;
    frames.push_back(Milliseconds(begin, end));
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  std::sort(frames.begin(), frames.end());
  state.counters["first_open_ms"] = firstOpen;
  if (!frames.empty()) state.counters["median_ms"] = frames[frames.size() / 2];
  state.counters["allocs_per_frame"] = counted ? static_cast<double>(allocations) / counted : 0.0;
  state.counters["closed_allocs_per_frame"] = static_cast<double>(closedAllocations) / kClosedFrames;
  std::filesystem::remove_all(dir);
}
// One boot per process: the window's first opening happens once.
BENCHMARK(BM_CEOWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
  bw::engine::Debug::SetEchoToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
