// The spin wheel and the sign-in calendar in the real game, headless: the
// openings of both windows (the first, which builds them from their
// templates, and later ones) beside the research window's in the same run,
// each timed to the end of the frame that shows it; then the frames of the
// wheel's three-second turn beside frames of the same window standing still,
// interleaved, with the C++ heap allocations of each: the turn should add none.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <string_view>
#include <vector>

#include "alloc_counter.h"
#include "headless_game.h"
#include "ui/spin_window.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::string_view kWindows[] = {"ResearchWindow", "SpinWindow", "SignWindow"};
constexpr int kWindowCount = 3;

// Booted once for the process: a player past the tutorial with floor 1 open
// and the save's first commit behind, on the main screen.
bench::HeadlessGame* Booted() {
  static bench::HeadlessGame* game = [] {
    auto* g = new bench::HeadlessGame("spin_sign");
    if (!g->ok()) return static_cast<bench::HeadlessGame*>(nullptr);
    g->Run({"guide skip", "unlock 1", "newfloor-ok"});
    g->runner.RunFrames(900);
    return g;
  }();
  return game;
}

// Opens the window and runs the frame that shows it; milliseconds.
double TimedOpening(bench::HeadlessGame& game, std::string_view window) {
  const Clock::time_point start = Clock::now();
  bw::WindowMgr::Instance().OpenWindow(window);
  game.runner.RunFrame();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Each iteration opens and closes the three windows in turn; the first round
// is the first openings.
void BM_WindowOpenings(benchmark::State& state) {
  bench::HeadlessGame* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bw::WindowMgr& windows = bw::WindowMgr::Instance();
  double first[kWindowCount] = {};
  std::vector<double> later[kWindowCount];
  bool firstRound = true;
  for (auto _ : state) {
    double total = 0.0;
    for (int i = 0; i < kWindowCount; ++i) {
      const double ms = TimedOpening(*game, kWindows[i]);
      if (firstRound)
        first[i] = ms;
      else
        later[i].push_back(ms);
      total += ms;
      windows.CloseWindow(kWindows[i]);
      game->runner.RunFrames(30);
    }
    firstRound = false;
    state.SetIterationTime(total / 1000.0);
  }
  for (int i = 0; i < kWindowCount; ++i) {
    const std::string name(kWindows[i]);
    state.counters[name + "_first_ms"] = first[i];
    state.counters[name + "_median_ms"] = Median(later[i]);
  }
  for (int i = 1; i < kWindowCount; ++i) {
    const std::string name(kWindows[i]);
    state.counters[name + "_first_vs_research"] = first[0] > 0.0 ? first[i] / first[0] : 0.0;
    const double research = Median(later[0]);
    state.counters[name + "_median_vs_research"] = research > 0.0 ? Median(later[i]) / research : 0.0;
  }
}

// One frame, timed, with the heap allocations it made.
struct Frame {
  double ms;
  int64_t allocations;
};
Frame CountedFrame(bench::HeadlessGame& game) {
  bench::StartCounting();
  const Clock::time_point start = Clock::now();
  game.runner.RunFrame();
  const Clock::time_point end = Clock::now();
  return {std::chrono::duration<double, std::milli>(end - start).count(), bench::StopCounting()};
}

// Each iteration is one turn: its frames between the one that starts it and the
// one that pays, then as many frames of the wheel standing still.
void BM_WheelTurn(benchmark::State& state) {
  bench::HeadlessGame* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bw::WindowMgr::Instance().OpenWindow<bw::SpinWindow>();
  game->runner.RunFrames(30);
  bw::SpinWindow* wheel = bw::SpinWindow::Instance();
  if (!wheel || !wheel->spinParent) {
    state.SkipWithError("no spin window");
    return;
  }
  // One turn first, uncounted: the first frames after a window's first opening build what it draws.
  wheel->StartSpin();
  while (wheel->IsTurning()) game->runner.RunFrame();
  game->runner.RunFrames(120);
  std::vector<double> turningMs, stillMs;
  int64_t turningAllocations = 0, stillAllocations = 0, turningAllocating = 0, stillAllocating = 0;
  for (auto _ : state) {
    wheel->StartSpin();
    game->runner.RunFrame();
    double total = 0.0;
    int counted = 0;
    // The last frames are left out: the one that completes the turn pays and starts the coins' flight.
    for (; counted < 170 && wheel->IsTurning(); ++counted) {
      const Frame f = CountedFrame(*game);
      turningMs.push_back(f.ms);
      turningAllocations += f.allocations;
      turningAllocating += f.allocations > 0 ? 1 : 0;
      total += f.ms;
    }
    while (wheel->IsTurning()) game->runner.RunFrame();
    // The coins land before the still frames count.
    game->runner.RunFrames(120);
    for (int i = 0; i < counted; ++i) {
      const Frame f = CountedFrame(*game);
      stillMs.push_back(f.ms);
      stillAllocations += f.allocations;
      stillAllocating += f.allocations > 0 ? 1 : 0;
    }
    state.SetIterationTime(total / 1000.0);
  }
  const auto perFrame = [](int64_t allocations, const std::vector<double>& frames) {
    return frames.empty() ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frames.size());
  };
  state.counters["turning_median_ms"] = Median(turningMs);
  state.counters["still_median_ms"] = Median(stillMs);
  state.counters["turning_allocs_per_frame"] = perFrame(turningAllocations, turningMs);
  state.counters["still_allocs_per_frame"] = perFrame(stillAllocations, stillMs);
  // Frames that allocated at all: the belt's products and the save's commits, turning or not.
  state.counters["turning_allocating_frames"] = static_cast<double>(turningAllocating);
  state.counters["still_allocating_frames"] = static_cast<double>(stillAllocating);
}

BENCHMARK(BM_WindowOpenings)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(41);
BENCHMARK(BM_WheelTurn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
