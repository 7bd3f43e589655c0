// The CEO window in the headless game: a player past the tutorial with two
// CEOs hired opens it from the main screen's CEO button. The first opening
// builds the window and one entry per CEO from their templates; it is timed
// once ("first_open_ms"). Then whole frames with the window open are timed and
// their C++ heap allocations counted, beside those of as many frames before it
// opened: the factory behind it allocates a little now and then (contacts,
// tweens, saves), the window should add none, as its entries are refreshed on
// messages, not every frame.
#include <chrono>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point start, Clock::time_point end) {
  return std::chrono::duration<double, std::milli>(end - start).count();
}

void BM_CEOWindow(benchmark::State& state) {
  bench::HeadlessGame game("ceo");
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  game.Run({"guide skip", "adddiamond 1000", "hire", "hire", "frames 60"});

  const int64_t kClosedFrames = 600;
  bench::StartCounting();
  game.runner.RunFrames(kClosedFrames);
  const int64_t closedAllocations = bench::StopCounting();

  Clock::time_point start = Clock::now();
  const std::string answer = game.Run({"tap Win_MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnTip"});
  game.runner.RunFrame();
  const double firstOpen = Milliseconds(start, Clock::now());
  if (answer != "ok\n") {
    state.SkipWithError(("the CEO button answered " + answer).c_str());
    return;
  }
  // Past the opening fade.
  game.runner.RunFrames(60);

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0;
  for (auto _ : state) {
    bench::StartCounting();
    Clock::time_point begin = Clock::now();
    game.runner.RunFrame();
    Clock::time_point end = Clock::now();
    allocations += bench::StopCounting();
    frames.push_back(Milliseconds(begin, end));
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  state.counters["first_open_ms"] = firstOpen;
  bench::ReportFrames(state, frames, allocations);
  state.counters["closed_allocs_per_frame"] = static_cast<double>(closedAllocations) / kClosedFrames;
}
// One boot per process: the window's first opening happens once.
BENCHMARK(BM_CEOWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
