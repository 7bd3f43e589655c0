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
#include "features/mission_mgr.h"
#include "headless_game.h"
#include "list_sweep.h"
#include "ui/achievement_window.h"
#include "ui/mission_window.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;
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
  // As many still frames as the timed scrolling, so the save's commits fall in both alike.
  bench::MeasureListSweep(state, g.game.runner, *window->SR, 720);
  state.counters["mission_first_open_ms"] = g.missionOpenMs;
  state.counters["achievement_first_open_ms"] = g.achievementOpenMs;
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
