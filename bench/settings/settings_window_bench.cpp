// The settings and offline windows in the real game, headless: the time from
// the press (the gear, or the return from the background after ten minutes)
// to the end of the first frame that shows the window, at its first opening
// (the window made from its template) and at each later one; the shop's
// first opening, a window of the same kind, is the reference of the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "headless_game.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;

// Booted once for the process: a player past the tutorial with floor 1 open, on the main screen.
bench::HeadlessGame* Booted() {
  static bench::HeadlessGame* game = [] {
    auto* g = new bench::HeadlessGame("settings");
    if (!g->ok()) return static_cast<bench::HeadlessGame*>(nullptr);
    g->Run({"guide skip", "unlock 1", "newfloor-ok", "frames 60"});
    return g;
  }();
  return game;
}

bool IsOpen(const char* name) { return bw::WindowMgr::Instance().IsOpen(name); }

// Times `open` and one frame, then closes the window untimed with `close`.
template <typename Open, typename Close>
void Openings(benchmark::State& state, const char* window, Open open, Close close) {
  bench::HeadlessGame* game = Booted();
  if (!game) {
    state.SkipWithError("the game did not boot");
    return;
  }
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    open(*game);
    game->runner.RunFrames(1);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    if (!IsOpen(window)) {
      state.SkipWithError((std::string(window) + " did not open").c_str());
      return;
    }
    close(*game);
    game->runner.RunFrames(30);
  }
}

void OpenSettings(bench::HeadlessGame& game) { game.Run({"tap Win_TopDataWindow/Root/up/btnSetting"}); }
void CloseSettings(bench::HeadlessGame& game) { game.Run({"tap Win_SettingWindow/Root/BG/btnClose"}); }
void ComeBack(bench::HeadlessGame& game) { game.Run({"pause", "clock +600", "resume"}); }
void Collect(bench::HeadlessGame& game) { game.Run({"tap Win_OfflineWindow/Root/BG/btnClose"}); }
void OpenShop(bench::HeadlessGame& game) { game.Run({"tap Win_MainWindow/Root/BG/btnShop"}); }
void CloseShop(bench::HeadlessGame& game) { game.Run({"tap Win_TopDataWindow/Root/up/btnClose"}); }

void BM_ShopFirstOpening(benchmark::State& state) { Openings(state, "ShopWindow", OpenShop, CloseShop); }
void BM_SettingsFirstOpening(benchmark::State& state) {
  Openings(state, "SettingWindow", OpenSettings, CloseSettings);
}
void BM_SettingsOpening(benchmark::State& state) {
  Openings(state, "SettingWindow", OpenSettings, CloseSettings);
}
void BM_OfflineFirstOpening(benchmark::State& state) { Openings(state, "OfflineWindow", ComeBack, Collect); }
void BM_OfflineOpening(benchmark::State& state) { Openings(state, "OfflineWindow", ComeBack, Collect); }

// The first openings run once each, before the later ones reuse the windows.
BENCHMARK(BM_ShopFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SettingsFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_OfflineFirstOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_SettingsOpening)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200)
    ->Repetitions(5);
BENCHMARK(BM_OfflineOpening)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
