// The stage-reset window in the headless game: a player with floor 1 at level
// 25 opens its level-up panel and presses the reset button. The first opening
// builds the window from its template and fills it; it is timed once
// ("first_open_ms"). Then whole frames with the window open are timed and
// their C++ heap allocations counted, beside those of as many frames before
// it opened: the window shows still texts and should add none.
#include <nlohmann/json.hpp>
#include <string>

#include "headless_game.h"
#include "open_window_frames.h"

namespace {

// The console's path of one of the floor panel's controls, from the state line.
std::string PanelPath(bench::HeadlessGame& game, bool reset) {
  nlohmann::json panels = nlohmann::json::parse(game.Run({"state panels"}))["panels"];
  if (reset) return panels["panel"]["buttons"].value("reset", "");
  return panels["hints"].empty() ? "" : panels["hints"][0].value("path", "");
}

void BM_ResetWindow(benchmark::State& state) {
  bench::HeadlessGame game("reset");
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  game.Run({"guide skip", "addcash 1000000000000", "unlock 1", "newfloor-ok", "frames 30"});
  for (int i = 0; i < 24; ++i) game.Run({"upgrade 1"});
  game.Run({"frames 30", "tap " + PanelPath(game, false), "frames 30"});
  const std::string reset = PanelPath(game, true);
  if (reset.empty()) {
    state.SkipWithError("floor 1 offers no reset");
    return;
  }
  // A minute of play: the belt fills and the pools grow to what the line keeps cycling.
  game.runner.RunFrames(3600);

  bench::MeasureOpenWindow(state, game, reset, "reset");
}
// One boot per process: the window's first opening happens once.
BENCHMARK(BM_ResetWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
