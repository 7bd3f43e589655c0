// Frames of the real game at 750x1334 on the offscreen driver, in the views of
// the look's contact sheet (tools/screens/views/look.txt): each view is played
// in a fresh game through its own console commands, then `timeframes` runs its
// frames one by one, each waited for until the driver has drawn it, beside a
// bare frame (a clear and a swap) in the same process at the same moments.
// Reports both medians, their ratio and the last frame's draw calls.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "view_set.h"
#include "view_shots.h"

namespace {

constexpr int kFrames = 400;
const char* const kViews[] = {"fresh-start", "factory-1", "zoomed-in", "zoomed-out", "box-line"};

// The figures of the answer "ok frames=N medianMs=X bareMs=Y drawCalls=N ...", by name.
std::map<std::string, double> TimingAnswer(const std::filesystem::path& out) {
  std::map<std::string, double> figures;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with("ok frames=")) continue;
    std::istringstream words(line.substr(3));
    for (std::string word; words >> word;) {
      size_t eq = word.find('=');
      double value = 0;
      if (eq == std::string::npos) continue;
      auto r = std::from_chars(word.data() + eq + 1, word.data() + word.size(), value);
      if (r.ec == std::errc()) figures[word.substr(0, eq)] = value;
    }
  }
  return figures;
}

void BM_GameView(benchmark::State& state, const screens::View& view) {
  screens::View timed = view;
  timed.commands.push_back("timeframes " + std::to_string(kFrames));
  std::filesystem::path work =
      std::filesystem::temp_directory_path() / ("bw_bench_render_" + std::to_string(getpid()));
  for (auto _ : state) {
    std::filesystem::remove_all(work);
    std::vector<screens::Shot> shots = screens::TakeShots({timed}, BW_GAME_EXECUTABLE, work, 1);
    std::map<std::string, double> figures = TimingAnswer(work / "view_1" / "stdout.txt");
    if (!shots[0].errors.empty() || !figures.contains("medianMs")) {
      state.SkipWithError(("the view failed; see its logs under " + work.string()).c_str());
      return;
    }
    state.SetIterationTime(figures["medianMs"] / 1000.0);
    state.counters["median_ms"] = figures["medianMs"];
    state.counters["bare_ms"] = figures["bareMs"];
    state.counters["ratio"] = figures["medianMs"] / figures["bareMs"];
    // Processor time of every thread (the driver rasterises on several): what a
    // frame costs whatever else the shared machine is doing.
    state.counters["cpu_ms"] = figures["cpuMs"];
    state.counters["bare_cpu_ms"] = figures["bareCpuMs"];
    for (const char* key : {"drawCalls", "merged", "instanced", "shadow", "ui"})
      state.counters[key] = figures[key];
  }
  std::filesystem::remove_all(work);
}

}  // namespace

int main(int argc, char** argv) {
  std::ifstream in(BW_VIEW_SET, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  screens::ViewSet set = screens::ParseViewSet(text.str());
  for (const char* name : kViews)
    for (const screens::View& view : set.views)
      if (view.name == std::string(name) + " 750x1334")
        benchmark::RegisterBenchmark(name, BM_GameView, view)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
