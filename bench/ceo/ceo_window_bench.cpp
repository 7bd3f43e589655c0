// The CEO window in the headless game: a player past the tutorial with two
// CEOs hired opens it from the main screen's CEO button. The first opening
// builds the window and one entry per CEO from their templates; it is timed
// once ("first_open_ms"). Then whole frames with the window open are timed and
// their C++ heap allocations counted, beside those of as many frames before it
// opened: the factory behind it allocates a little now and then (contacts,
// tweens, saves), the window should add none, as its entries are refreshed on
// messages, not every frame.
#include <string>

#include "headless_game.h"
#include "open_window_frames.h"

namespace {

void BM_CEOWindow(benchmark::State& state) {
  bench::HeadlessGame game("ceo");
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  game.Run({"guide skip", "adddiamond 1000", "hire", "hire", "frames 60"});
  bench::MeasureOpenWindow(state, game, "Win_MainWindow/Root/Top/LeftPanel/CEO/CEO/BtnTip", "CEO");
}
// One boot per process: the window's first opening happens once.
BENCHMARK(BM_CEOWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
