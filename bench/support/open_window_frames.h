// A window in a benchmark: its first opening by a tap, timed once, then whole
// frames with it open, timed and counted for heap allocations, beside as many
// frames before it opened.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "alloc_counter.h"
#include "headless_game.h"

namespace bench {

// Taps `button` (named `what` in the skip message); reports first_open_ms,
// ReportFrames' counters and closed_allocs_per_frame.
inline void MeasureOpenWindow(benchmark::State& state, HeadlessGame& game, const std::string& button,
                              const std::string& what) {
  using Clock = std::chrono::steady_clock;
  auto ms = [](Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
  };
  const int64_t kClosedFrames = 600;
  StartCounting();
  game.runner.RunFrames(kClosedFrames);
  const int64_t closedAllocations = StopCounting();

  Clock::time_point start = Clock::now();
  const std::string answer = game.Run({"tap " + button});
  game.runner.RunFrame();
  const double firstOpen = ms(start, Clock::now());
  if (answer != "ok\n") {
    state.SkipWithError(("the " + what + " button answered " + answer).c_str());
    return;
  }
  // Past the opening fade.
  game.runner.RunFrames(60);

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0;
  for (auto _ : state) {
    StartCounting();
    Clock::time_point begin = Clock::now();
    game.runner.RunFrame();
    Clock::time_point end = Clock::now();
    allocations += StopCounting();
    frames.push_back(ms(begin, end));
    state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
  }
  state.counters["first_open_ms"] = firstOpen;
  ReportFrames(state, frames, allocations);
  state.counters["closed_allocs_per_frame"] = static_cast<double>(closedAllocations) / kClosedFrames;
}

}  // namespace bench
