// The research window in the real game, headless: how long its first opening
// takes (the template read, both tabs built and filled), then frames with
// the common list gliding up and down through all its entries, timed, with
// their C++ heap allocations beside those of the same frames with the list
// standing still: scrolling should add none.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "app/game_boot.h"
#include "core/send.h"
#include "engine/log/debug.h"
#include "engine/ui/scroll_rect.h"
#include "headless_game.h"
#include "list_sweep.h"
#include "platform/headless/headless_runner.h"
#include "ui/research_window.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;
void BM_ResearchWindow(benchmark::State& state) {
  bench::HeadlessGame game("research");
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bw::platform::HeadlessRunner& runner = game.runner;
  bw::Send::SendMsg(bw::SendType::SkipGudie);
  runner.RunFrames(2);

  Clock::time_point start = Clock::now();
  bw::WindowMgr::Instance().OpenWindow<bw::ResearchWindow>();
  runner.RunFrame();
  const double firstOpenMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  bw::ResearchWindow* window = bw::ResearchWindow::Instance();
  if (!window || !window->common->SR) {
    state.SkipWithError("no research window");
    return;
  }
  bw::engine::ScrollRect& scroll = *window->common->SR;
  // Past the new save's first commit (at 10 s of play), which writes every key for the first time.
  runner.RunFrames(660);

  // The list gliding through its entries, beside 360 frames of it standing still.
  bench::MeasureListSweep(state, runner, scroll, 360);
  state.counters["first_open_ms"] = firstOpenMs;
}
// One boot per process: the first opening happens once.
BENCHMARK(BM_ResearchWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(720);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
