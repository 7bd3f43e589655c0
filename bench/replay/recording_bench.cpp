// What recording costs a frame: the records of a frame with the pointer held
// and moving (its input, the frame) timed beside a whole headless game frame,
// interleaved, and the heap allocations they make (none expected; the buffer
// is fixed and written out at commits).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "alloc_counter.h"
#include "engine/input/input.h"
#include "engine/replay/recorder.h"
#include "engine/scene/scene.h"
#include "headless_game.h"

namespace {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0.0 : v[v.size() / 2];
}

// The records a frame of a dragging finger makes, as the platform's input and the scene's frame make them.
void RecordAFrame(float x) {
  bw::engine::Input::BeginFrame();
  bw::engine::Input::SetPointerPosition({x, 400.0f});
  bw::engine::Input::SetButton(0, true);
  bw::engine::Recorder::Frame(1.0f / 60, 1700000000LL * 1000000);
}

void BM_RecordingBesideAFrame(benchmark::State& state) {
  static bench::HeadlessGame game("replay");
  if (!game.ok() || !bw::engine::Recorder::active()) {
    state.SkipWithError("the game did not boot with a recording");
    return;
  }
  game.Run({"guide skip", "frames 600"});
  std::vector<double> recordUs, frameUs;
  int64_t allocations = 0, recorded = 0;
  constexpr int kRecordsPerSample = 100;
  for (auto _ : state) {
    Clock::time_point t0 = Clock::now();
    bench::StartCounting();
    for (int i = 0; i < kRecordsPerSample; ++i) RecordAFrame(static_cast<float>(i));
    allocations += bench::StopCounting();
    recorded += kRecordsPerSample;
    Clock::time_point t1 = Clock::now();
    game.runner.RunFrame();
    Clock::time_point t2 = Clock::now();
    recordUs.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count() / kRecordsPerSample);
    frameUs.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
  }
  const double record = Median(recordUs), frame = Median(frameUs);
  state.counters["recordUs"] = record;
  state.counters["frameUs"] = frame;
  state.counters["percentOfFrame"] = frame > 0 ? 100.0 * record / frame : 0.0;
  state.counters["allocsPerRecordedFrame"] = recorded > 0 ? static_cast<double>(allocations) / recorded : 0.0;
}
BENCHMARK(BM_RecordingBesideAFrame)->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
