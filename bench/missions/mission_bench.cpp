// The missions and achievements in the real game, headless: how long each
// window's first opening takes (its template read, its rows built and
// drawn); the achievement list gliding through all its rows, timed, with
// the frames' heap allocations beside those of the same frames standing
// still; and the progress message every cash change sends, with an earn
// mission to count it, timed and counted for allocations.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "alloc_counter.h"
#include "core/send.h"
#include "engine/ui/scroll_rect.h"
#include "features/mission_mgr.h"
#include "headless_game.h"
#include "ui/achievement_window.h"
#include "ui/mission_window.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;
// Frames for one sweep from the top of the list to its bottom.
constexpr int kSweep = 90;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One game for the process, past its tutorial, with both windows opened once.
struct Game {
  bench::HeadlessGame game{"missions"};
  double missionOpenMs = 0.0, achievementOpenMs = 0.0;

  Game() {
    if (!game.ok()) return;
    bw::Send::SendMsg(bw::SendType::SkipGudie);
    game.runner.RunFrames(2);
    Clock::time_point start = Clock::now();
    bw::WindowMgr::Instance().OpenWindow<bw::MissionWindow>();
    game.runner.RunFrame();
    missionOpenMs = MsSince(start);
    bw::WindowMgr::Instance().CloseWindow<bw::MissionWindow>();
    game.runner.RunFrames(30);
    start = Clock::now();
    bw::WindowMgr::Instance().OpenWindow<bw::AchievementWindow>();
    game.runner.RunFrame();
    achievementOpenMs = MsSince(start);
    game.runner.RunFrames(30);
  }
};

Game& TheGame() {
  static Game* game = new Game();  // never torn down, as the game has no teardown
  return *game;
}

void BM_AchievementWindow(benchmark::State& state) {
  Game& g = TheGame();
  bw::AchievementWindow* window = bw::AchievementWindow::Instance();
  if (!g.game.ok() || !window || !window->SR) {
    state.SkipWithError("no achievement window");
    return;
  }
  bw::platform::HeadlessRunner& runner = g.game.runner;
  bw::engine::ScrollRect& scroll = *window->SR;

  // As many frames as the timed scrolling, so the save's commits fall in both alike.
  constexpr int kStill = 720;
  bench::StartCounting();
  runner.RunFrames(kStill);
  const double stillAllocations = static_cast<double>(bench::StopCounting()) / kStill;

  std::vector<double> frames;
  frames.reserve(1 << 16);
  int64_t allocations = 0, allocating = 0, frame = 0;
  auto position = [&frame] {
    const double phase = static_cast<double>(frame % (2 * kSweep)) / kSweep;
    return static_cast<float>(phase <= 1.0 ? 1.0 - phase : phase - 1.0);
  };
  // One sweep first, so every cell has been drawn once before counting.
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
  state.counters["mission_first_open_ms"] = g.missionOpenMs;
  state.counters["achievement_first_open_ms"] = g.achievementOpenMs;
  bench::ReportFrames(state, frames, allocations);
  state.counters["still_allocs_per_frame"] = stillAllocations;
  // Frames that allocated at all: the save's periodic commits, as standing still.
  state.counters["allocating_frames"] = static_cast<double>(allocating);
}
BENCHMARK(BM_AchievementWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(720);

// A cash gain's progress message with an earn mission in a slot: its progress
// grows and is saved whole at every message.
void BM_MissionProgress(benchmark::State& state) {
  Game& g = TheGame();
  bw::MissionInfo* slot = bw::MissionMgr::Instance().GetMissionInfo(2);
  if (!g.game.ok() || !slot) {
    state.SkipWithError("no mission slot");
    return;
  }
  slot->SetGenerated(bw::MissionType::Earn, 1e14, 3);
  int64_t allocations = 0;
  for (auto _ : state) {
    bench::StartCounting();
    bw::Send::SendMsg(bw::SendType::MissionValueAdd, {bw::MissionType::Earn, 12345.5, int32_t{0}});
    allocations += bench::StopCounting();
  }
  state.counters["allocs_per_message"] =
      static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.counters["progress"] = slot->m_curValue;
}
BENCHMARK(BM_MissionProgress)->Iterations(100000);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
