#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "app/node_path.h"
#include "app/screen_tap.h"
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
  if (!go) return c.Error("no UI node " + path);
  if (!engine::EventSystem::Current().Tap(*go)) return c.Error(path + " is not active");
  c.Ok();
}

void Click(Console& c, Console::Args args) {
  double x = 0, y = 0;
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
  if (w->isItem) {
    s["product"] = w->Index;
    s["star"] = w->txtStar ? w->txtStar->text() : std::string();
  } else {
    s["floor"] = w->Index;
  }
  s["waiting"] = NewFloorQueue::Instance().Pending().size();
  return s;
}

// The currency bar's three texts as shown; null before the bar is made.
nlohmann::ordered_json TopDataTexts() {
  auto it = WindowMgr::Instance().allList.find(WindowMgr::ClassName<TopDataWindow>());
  auto* bar = it == WindowMgr::Instance().allList.end() ? nullptr : dynamic_cast<TopDataWindow*>(it->second);
  if (!bar) return nullptr;
  auto shown = [](const engine::Text* text) { return text ? text->text() : std::string(); };
  return {
      {"cash", shown(bar->txtCurrency)}, {"diamond", shown(bar->txtDiamond)}, {"star", shown(bar->txtStar)}};
}

bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

// What the heads-up window shows; null before it is made.
nlohmann::ordered_json MainScreenState() {
  auto it = WindowMgr::Instance().allList.find(WindowMgr::ClassName<MainWindow>());
  auto* w = it == WindowMgr::Instance().allList.end() ? nullptr : dynamic_cast<MainWindow*>(it->second);
  if (!w) return nullptr;
  const TopPanelProxy& top = *w->topPanelProxy;
  const BottomPanelProxy& bottom = *w->bottomPanelProxy;
  nlohmann::ordered_json hand = nullptr;
  if (w->guideTran && w->guideTran->gameObject().activeInHierarchy())
    hand = GuideMgr::Instance().GuideID() == 2 ? "collect" : "arm";
  return {
      {"panelsShown", top.ItemGO && top.ItemGO->activeSelf() && bottom.ItemGO && bottom.ItemGO->activeSelf()},
      {"hand", hand},
      {"tipText", w->tipTextGo && w->tipTextGo->activeInHierarchy()},
      {"btnNewFloor", Shown(top.btnNewFloor)},
      {"btnNext", Shown(bottom.btnNext)},
      {"btnPre", Shown(bottom.btnPre)},
      {"coin", bottom.txtCoin ? bottom.txtCoin->text() : std::string()}};
}

}  // namespace

void RegisterUiCommands(Console& console) {
  console.Register("tap", "tap PATH  press a UI control by its node path (down, up and click)", Tap);
  console.Register("click", "click SX SY  tap a screen point (pixels from the bottom-left) through the UI",
                   Click);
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
