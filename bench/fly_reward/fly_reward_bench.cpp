// The flying bonus in the real game, headless. Its frames: three whole cycles
// of a minute's wait and 32 s of flight (entry, hovering, leaving), each frame
// timed and its heap allocations counted, sorted by whether the bonus shows,
// so the wait is the reference the flight is measured beside. Its offer
// window: the first opening (the template read and built) and later openings,
// each beside the research window's in the same run, interleaved.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "alloc_counter.h"
#include "headless_game.h"
#include "ui/fly_reward_window.h"
#include "ui/main_window.h"
#include "ui/research_window.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One game for the process, past its tutorial, its first floor open and past
// the new save's first commit (which writes every key once).
bench::HeadlessGame& TheGame() {
  static bench::HeadlessGame* game = [] {
    auto* g = new bench::HeadlessGame("fly_reward");  // never torn down, as the game has no teardown
    if (g->ok()) {
      g->Run({"guide skip", "unlock 1", "newfloor-ok"});
      g->runner.RunFrames(660);
    }
    return g;
  }();
  return *game;
}

bool BonusShown() {
  bw::MainWindow* main = bw::MainWindow::Instance();
  return main && main->flyRewardProxy && main->flyRewardProxy->IsShown();
}

void BM_FlyingBonusFrames(benchmark::State& state) {
  bench::HeadlessGame& game = TheGame();
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  struct Frames {
    std::vector<double> ms;
    int64_t allocations = 0, allocating = 0;
  } flying, waiting;
  int shows = 0;
  bool was = BonusShown();
  for (auto _ : state) {
    const bool shown = BonusShown();
    shows += shown && !was ? 1 : 0;
    was = shown;
    bench::StartCounting();
    Clock::time_point begin = Clock::now();
    game.runner.RunFrame();
    Clock::time_point end = Clock::now();
    const int64_t made = bench::StopCounting();
    Frames& f = shown ? flying : waiting;
    f.ms.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    f.allocations += made;
    f.allocating += made > 0 ? 1 : 0;
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  auto perFrame = [](const Frames& f) {
    return f.ms.empty() ? 0.0 : static_cast<double>(f.allocations) / static_cast<double>(f.ms.size());
  };
  state.counters["bonuses"] = shows;
  state.counters["flying_frames"] = static_cast<double>(flying.ms.size());
  state.counters["flying_median_ms"] = Median(flying.ms);
  state.counters["waiting_median_ms"] = Median(waiting.ms);
  state.counters["flying_allocs_per_frame"] = perFrame(flying);
  state.counters["waiting_allocs_per_frame"] = perFrame(waiting);
  // Frames that allocated at all: a new hover flight every 7 s, and the save's commits in both.
  state.counters["flying_allocating_frames"] = static_cast<double>(flying.allocating);
  state.counters["waiting_allocating_frames"] = static_cast<double>(waiting.allocating);
}
// Three cycles of 60 s waiting and 32 s flying, at 60 frames a second.
BENCHMARK(BM_FlyingBonusFrames)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3 * 92 * 60);

// Opens a window through the window manager and draws one frame; the ms that took.
template <typename Open>
double TimeOpening(bench::HeadlessGame& game, Open open) {
  Clock::time_point start = Clock::now();
  open();
  game.runner.RunFrame();
  return MsSince(start);
}

void BM_WindowOpening(benchmark::State& state) {
  bench::HeadlessGame& game = TheGame();
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bw::WindowMgr& windows = bw::WindowMgr::Instance();
  auto openOffer = [] { bw::FlyRewardWindow::Instance()->OpenWindow(bw::FlyRewardType::Coin, 1234.0); };
  auto openResearch = [&windows] { windows.OpenWindow<bw::ResearchWindow>(); };
  // The first openings read and build each template.
  const double offerFirst = TimeOpening(game, openOffer);
  windows.CloseWindow<bw::FlyRewardWindow>();
  game.runner.RunFrames(30);
  const double researchFirst = TimeOpening(game, openResearch);
  windows.CloseWindow<bw::ResearchWindow>();
  game.runner.RunFrames(30);

  std::vector<double> offer, research;
  for (auto _ : state) {
    offer.push_back(TimeOpening(game, openOffer));
    windows.CloseWindow<bw::FlyRewardWindow>();
    game.runner.RunFrames(30);
    research.push_back(TimeOpening(game, openResearch));
    windows.CloseWindow<bw::ResearchWindow>();
    game.runner.RunFrames(30);
    state.SetIterationTime((offer.back() + research.back()) / 1000.0);
  }
  state.counters["offer_first_open_ms"] = offerFirst;
  state.counters["research_first_open_ms"] = researchFirst;
  state.counters["offer_open_median_ms"] = Median(offer);
  state.counters["research_open_median_ms"] = Median(research);
  state.counters["offer_to_research"] = Median(research) > 0.0 ? Median(offer) / Median(research) : 0.0;
}
BENCHMARK(BM_WindowOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
