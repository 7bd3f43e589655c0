// The console's `pause` and `resume` (the application going to the background
// and coming back, as a phone does), and the offline earnings' key of the
// state line: the offer of the time away with the offline window's texts and buttons.
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/state_controls.h"
#include "economy/offline_mgr.h"
#include "engine/scene/application.h"
#include "engine/ui/button.h"
#include "ui/offline_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

Json OfflineWindowState() {
  if (!WindowMgr::Instance().IsOpen(WindowMgr::ClassName<OfflineWindow>())) return nullptr;
  const OfflineWindow& w = *OfflineWindow::Instance();
  return {{"reward", w.reward},
          {"count", TextOf(w.txtCount)},
          {"cost", TextOf(w.txtCost)},
          {"buttons",
           {{"close", PathOf(w.btnClose)}, {"ad", PathOf(w.btnAD)}, {"diamond", PathOf(w.btnDiamond)}}}};
}

void Background(Console& c, bool paused) {
  engine::Application::SetPaused(paused);
  c.Ok();
}

}  // namespace

void RegisterOfflineCommands(Console& console) {
  console.Register("pause", "pause  the game goes to the background (the time away starts)",
                   [](Console& c, Console::Args) { Background(c, true); });
  console.Register("resume", "resume  the game comes back from the background (the time away is counted)",
                   [](Console& c, Console::Args) { Background(c, false); });
  console.AddStateWriter([](Json& state) {
    state["offline"] = {{"offer", OfflineMgr::Instance().OfferReward()}, {"window", OfflineWindowState()}};
  });
}

}  // namespace bw::app
