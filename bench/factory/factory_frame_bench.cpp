// One frame of the real game on factory 1 with all ten floors open and the
// belt full: the floors' timers and clips, the products on their splines, the
// trigger contacts, the box line and the bus traffic of every processing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <string>

#include "headless_game.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/robotic_view.h"

namespace {

void BM_FactoryFrame(benchmark::State& state) {
  bench::HeadlessGame game("factory");
  if (!game.ok()) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bw::platform::HeadlessRunner& runner = game.runner;
  bw::app::Console& console = game.console;
  console.Execute("unlock 1");
  console.Execute("newfloor-ok");
  console.Execute("addcash 1e20");
  for (int floor = 2; floor <= 10; ++floor) {
    std::string id = std::to_string(floor);
    for (const std::string& line : {"unlock " + id, "skip " + id + " ad", std::string("frames 1"),
                                    "unlock " + id, std::string("newfloor-ok")})
      console.Execute(line);
  }
  runner.RunFrames(40 * 60);
  for (auto _ : state) runner.RunFrame();
  state.counters["products"] =
      static_cast<double>(bw::FactoryViewMgr::Instance().currentFactoryView->RoboticView->products.size());
}
// One boot per process, as a player starts the game.
BENCHMARK(BM_FactoryFrame)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
