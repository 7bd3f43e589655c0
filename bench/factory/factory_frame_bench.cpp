// One frame of the real game on factory 1 with all ten floors open and the
// belt full: the floors' timers and clips, the products on their splines, the
// trigger contacts, the box line and the bus traffic of every processing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/commands.h"
#include "app/console.h"
#include "app/game_boot.h"
#include "engine/log/debug.h"
#include "headless_driver.h"
#include "platform/headless/headless_runner.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/robotic_view.h"

namespace {

void BM_FactoryFrame(benchmark::State& state) {
  std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("bw_bench_factory_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  bw::platform::HeadlessRunner runner(1700000000LL * 1000000);
  bw::app::Options options;
  options.dataDir = dir.string();
  options.assetsDir = BW_ASSETS_DIR;
  options.hasSeed = true;
  if (!bw::app::BootGame(options)) {
    state.SkipWithError("the game did not boot");
    return;
  }
  bench::HeadlessDriver driver(runner);
  std::ostringstream out;
  bw::app::Console console(out, driver);
  bw::app::RegisterEconomyCommands(console);
  runner.RunFrames(2);
  console.Execute("unlock 1");
  console.Execute("newfloor-ok");
  console.Execute("addcash 1e20");
  for (int floor = 2; floor <= 10; ++floor) {
    std::string id = std::to_string(floor);
    for (const std::string& line :
         {"unlock " + id, "skip " + id + " ad", "unlock " + id, std::string("newfloor-ok")})
      console.Execute(line);
  }
  runner.RunFrames(40 * 60);
  for (auto _ : state) runner.RunFrame();
  state.counters["products"] =
      static_cast<double>(bw::FactoryViewMgr::Instance().currentFactoryView->RoboticView->products.size());
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_FactoryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Quiet: the game's start-up lines would bury the table.
  bw::engine::Debug::SetEchoToStderr(false);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
