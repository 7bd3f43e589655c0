// The tip windows in the real game, headless: the time from the press on the
// tip column's button to the end of the first frame that shows the window,
// at the first opening (the window made from its template) and at later
// ones, interleaved with the research window's opening from its button, the
// reference of the run. Reported as medians and as ratios to the reference.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "features/tip_guide_info.h"
#include "features/tip_mgr.h"
#include "headless_game.h"
#include "ui/main_window.h"
#include "ui/window_mgr.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Subject {
  const char* label;
  const char* window;
  std::function<void()> offer;  // untimed: puts the tip on the column
  std::string press;            // the console line of the timed press
  std::vector<double> ms;
};

bw::TipGuideInfo* MissionHint() {
  for (const auto& tip : bw::TipMgr::Instance().tipGuide.infoList) {
    auto* hint = static_cast<bw::TipGuideInfo*>(tip.get());
    if (hint->refTipGuide->TipGuideType == bw::TipGuideType::Mission) return hint;
  }
  return nullptr;
}

// The tap on the newest tip button.
std::string NewestTipPress() {
  const auto& buttons = bw::MainWindow::Instance()->topPanelProxy->tipPanelProxy->tipList;
  for (auto it = buttons.rbegin(); it != buttons.rend(); ++it)
    if ((*it)->isShow) return "tap " + (*it)->btnTip->transform().Path();
  return "tap nothing";
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_TipWindows(benchmark::State& state) {
  bench::HeadlessGame game("tips");
  if (!game.ok()) return state.SkipWithError("the game did not boot");
  game.Run({"guide skip", "unlock 1", "newfloor-ok", "frames 60"});
  bw::TipGift& gifts = bw::TipMgr::Instance().tipGift;
  bw::TipGuideInfo* hint = MissionHint();
  if (!hint) return state.SkipWithError("no mission hint in the table");
  std::vector<Subject> subjects = {
      {"research", "ResearchWindow", [] {}, "tap Win_MainWindow/Root/BG/btnUpgrade", {}},
      {"gift",
       "TipGiftWindow",
       [&gifts] {
         gifts.firstGift = true;
         gifts.RandomTip();
       },
       "",
       {}},
      {"chest", "GoldItemWindow", [&gifts] { gifts.RandomGold(); }, "", {}},
      {"hint", "TipGuideWindow", [hint] { hint->Use(); }, "", {}},
  };
  std::vector<double> first;
  bool firstRound = true;
  for (auto _ : state) {
    for (Subject& s : subjects) {
      s.offer();
      const std::string press = s.press.empty() ? NewestTipPress() : s.press;
      Clock::time_point start = Clock::now();
      game.Run({press});
      game.runner.RunFrames(1);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (!bw::WindowMgr::Instance().IsOpen(s.window))
        return state.SkipWithError((std::string(s.window) + " did not open").c_str());
      (firstRound ? first : s.ms).push_back(ms);
      bw::WindowMgr::Instance().CloseWindow(s.window);
      game.runner.RunFrames(30);
    }
    firstRound = false;
  }
  const double reference = Median(subjects[0].ms);
  for (size_t i = 0; i < subjects.size(); ++i) {
    const std::string label = subjects[i].label;
    const double median = Median(subjects[i].ms);
    state.counters[label + "_first_ms"] = first[i];
    state.counters[label + "_median_ms"] = median;
    if (i > 0 && reference > 0.0) state.counters[label + "_vs_research"] = median / reference;
  }
}
// One boot per process: the first round holds the first openings.
BENCHMARK(BM_TipWindows)->Unit(benchmark::kMillisecond)->Iterations(201);

}  // namespace

int main(int argc, char** argv) { return bench::RunQuietly(argc, argv); }
