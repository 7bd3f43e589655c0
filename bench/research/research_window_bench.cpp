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
#include "platform/headless/headless_runner.h"
#include "ui/research_window.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;
// Frames for one sweep from the top of the list to its bottom.
constexpr int kSweep = 90;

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

  // The same game with the list standing still: what the rest of the frame allocates.
  constexpr int kStill = 360;
  bench::StartCounting();
  runner.RunFrames(kStill);
  const double stillAllocations = static_cast<double>(bench::StopCounting()) / kStill;

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0, allocating = 0, frame = 0;
  // One sweep first, so every cell has been drawn once before counting.
  auto position = [&frame] {
    const double phase = static_cast<double>(frame % (2 * kSweep)) / kSweep;
    return static_cast<float>(phase <= 1.0 ? 1.0 - phase : phase - 1.0);
  };
  for (; frame < 2 * kSweep; ++frame) {
    scroll.SetVerticalNormalizedPosition(position());
    runner.RunFrame();
  }
  for (auto _ : state) {
    bench::StartCounting();
    Clock::time_point begin = Clock::now();
    scroll.SetVerticalNormalizedPosition(position());
    runner.RunFrame();
    Clock::time_point end = Clock::now();
    const int64_t made = bench::StopCounting();
    ++frame;
    allocations += made;
    allocating += made > 0 ? 1 : 0;
    frames.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  state.counters["first_open_ms"] = firstOpenMs;
  bench::ReportFrames(state, frames, allocations);
  state.counters["still_allocs_per_frame"] = stillAllocations;
  // Frames that allocated at all: a row scrolling into view should not be one
  // (the cells reuse their buffers), nor should the save's commits every 10 s.
  state.counters["allocating_frames"] = static_cast<double>(allocating);
}
// One boot per process: the first opening happens once.
BENCHMARK(BM_ResearchWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(720);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
