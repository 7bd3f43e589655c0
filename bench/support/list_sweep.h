// A scrolling list's frames in a benchmark: the list glides from top to bottom
// and back, each frame timed and its heap allocations counted, beside those of
// as many frames with the list standing still.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "alloc_counter.h"
#include "engine/ui/scroll_rect.h"
#include "headless_game.h"
#include "platform/headless/headless_runner.h"

namespace bench {

// Runs `stillFrames` still frames, one untimed sweep (so every cell has been
// drawn once), then one timed frame per iteration; reports ReportFrames'
// counters, still_allocs_per_frame and allocating_frames.
inline void MeasureListSweep(benchmark::State& state, bw::platform::HeadlessRunner& runner,
                             bw::engine::ScrollRect& scroll, int stillFrames) {
  using Clock = std::chrono::steady_clock;
  constexpr int kSweep = 90;  // frames from the top of the list to its bottom

  StartCounting();
  runner.RunFrames(stillFrames);
  const double stillAllocations = static_cast<double>(StopCounting()) / stillFrames;

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0, allocating = 0, frame = 0;
  auto position = [&frame] {
    const double phase = static_cast<double>(frame % (2 * kSweep)) / kSweep;
    return static_cast<float>(phase <= 1.0 ? 1.0 - phase : phase - 1.0);
  };
  for (; frame < 2 * kSweep; ++frame) {
    scroll.SetVerticalNormalizedPosition(position());
    runner.RunFrame();
  }
  for (auto _ : state) {
    StartCounting();
    Clock::time_point begin = Clock::now();
    scroll.SetVerticalNormalizedPosition(position());
    runner.RunFrame();
    Clock::time_point end = Clock::now();
    const int64_t made = StopCounting();
    ++frame;
    allocations += made;
    allocating += made > 0 ? 1 : 0;
    frames.push_back(std::chrono::duration<double, std::milli>(end - begin).count());
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  ReportFrames(state, frames, allocations);
  state.counters["still_allocs_per_frame"] = stillAllocations;
  // Frames that allocated at all: a row scrolling into view should not be one
  // (the cells reuse their buffers), only the save's commits every 10 s.
  state.counters["allocating_frames"] = static_cast<double>(allocating);
}

}  // namespace bench
