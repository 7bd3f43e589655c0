/*
 * Lets the console press the UI, by node path or by screen point, and adds the state keys that
 * tell what the UI shows. The two commands check their arguments and hand the press to the event
 * system or to TapScreen. The state readers only look: they test that a window is open or already
 * made before reading its controls, and answer null otherwise.
 */
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "app/node_path.h"
#include "app/screen_tap.h"
#include "app/state_controls.h"
#include "economy/new_floor_queue.h"
#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "features/guide_mgr.h"
#include "ui/main_window.h"
#include "ui/new_floor_window.h"
#include "ui/toast_window.h"
#include "ui/top_data_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

// Node names may hold spaces ("Level UP UI(Clone)"): the words are the path.
void Tap(Console& c, Console::Args args) {
  if (args.empty()) return c.Error("usage: tap PATH");
  const std::string path = PathArgument(args);
  engine::GameObject* go = FindNode(path);
  if (!go) return c.Error("no UI node " + Excerpt(path));
  // A node that exists but refuses the tap is reported as inactive, which keeps it apart from a
  // path that matches nothing.
  if (!engine::EventSystem::Current().Tap(*go)) return c.Error(path + " is not active");
  c.Ok();
}

void Click(Console& c, Console::Args args) {
  double x = 0, y = 0;
  // The count is tested first, so both arguments exist when they are parsed. The finite test is
  // needed because NaN would pass every range comparison. The borders count as inside: with a
  // width of 450, 450 is accepted and 450.5 refused.
  if (args.size() != 2 || !engine::TryParseDouble(args[0], x) || !engine::TryParseDouble(args[1], y) ||
      !std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0 || x > engine::Screen::width() ||
      y > engine::Screen::height())
    return c.Error("usage: click SX SY (screen pixels from the bottom-left corner, inside the screen)");
  c.Ok(TapScreen({static_cast<float>(x), static_cast<float>(y)}));
}

// The announcement the new-floor window shows, and how many wait in all; null while it is closed.
nlohmann::ordered_json NewFloorState() {
  if (!WindowMgr::Instance().IsOpen(WindowMgr::ClassName<NewFloorWindow>())) return nullptr;
  const NewFloorWindow* w = NewFloorWindow::Instance();
  nlohmann::ordered_json s;
  s["factory"] = w->FactoryID;
  // Index means a product or a floor depending on isItem, so it goes out under a different key for
  // each, and "star" comes only with "product".
  if (w->isItem) {
    s["product"] = w->Index;
    s["star"] = w->txtStar ? w->txtStar->text() : std::string();
  } else {
    s["floor"] = w->Index;
  }
  s["waiting"] = NewFloorQueue::Instance().Pending().size();
  return s;
}

// A window the game has made, open or not; null before (a state line never makes one).
template <typename W>
const W* MadeWindow() {
  // Looks in the manager's list and not through Instance(), and uses find so that a missing name
  // adds no entry. The dynamic_cast gives null if the entry is of another type.
  const auto& made = WindowMgr::Instance().allList;
  auto it = made.find(WindowMgr::ClassName<W>());
  return it == made.end() ? nullptr : dynamic_cast<const W*>(it->second);
}

// The currency bar's three texts as shown; null before the bar is made.
nlohmann::ordered_json TopDataTexts() {
  const auto* bar = MadeWindow<TopDataWindow>();
  if (!bar) return nullptr;
  return {{"cash", TextOf(bar->txtCurrency)},
          {"diamond", TextOf(bar->txtDiamond)},
          {"star", TextOf(bar->txtStar)}};
}

// What the heads-up window shows; null before it is made.
nlohmann::ordered_json MainScreenState() {
  const auto* w = MadeWindow<MainWindow>();
  if (!w) return nullptr;
  // Relies on a made main window having both panel proxies, as neither is tested here.
  const TopPanelProxy& top = *w->topPanelProxy;
  const BottomPanelProxy& bottom = *w->bottomPanelProxy;
  nlohmann::ordered_json hand = nullptr;
  // "hand" is null while guideTran is hidden; guide step 2 gives "collect" and any other step
  // "arm".
  if (Shown(w->guideTran)) hand = GuideMgr::Instance().GuideID() == 2 ? "collect" : "arm";
  // "panelsShown" needs both panels and tests their own active flags, while Shown also takes the
  // parents into account. It can therefore be true under an inactive parent when the buttons read
  // false.
  return {
      {"panelsShown", top.ItemGO && top.ItemGO->activeSelf() && bottom.ItemGO && bottom.ItemGO->activeSelf()},
      {"hand", hand},
      {"tipText", Shown(w->tipTextGo)},
      {"btnNewFloor", Shown(top.btnNewFloor)},
      {"btnNext", Shown(bottom.btnNext)},
      {"btnPre", Shown(bottom.btnPre)},
      {"coin", TextOf(bottom.txtCoin)}};
}

}  // namespace

void RegisterUiCommands(Console& console) {
  console.Register("tap", "tap PATH  press a UI control by its node path (down, up and click)", Tap);
  console.Register("click", "click SX SY  tap a screen point (pixels from the bottom-left) through the UI",
                   Click);
  // "windows" lists the open windows only, whereas "topData" and "mainScreen" also report a window
  // that was made and has since closed.
  console.AddStateWriter([](nlohmann::ordered_json& state) {
    state["windows"] = WindowMgr::Instance().openList;
    state["topData"] = TopDataTexts();
    const auto& toasts = ToastLog::Texts();
    state["toasts"] = std::vector<std::string>(toasts.begin(), toasts.end());
    state["newFloor"] = NewFloorState();
    state["mainScreen"] = MainScreenState();
  });
}

}  // namespace bw::app
