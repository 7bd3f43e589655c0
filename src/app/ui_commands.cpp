#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "app/node_path.h"
#include "economy/new_floor_queue.h"
#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "ui/new_floor_window.h"
#include "ui/toast_window.h"
#include "ui/top_data_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

constexpr int kConsolePointer = -200;  // the console's own finger

void Tap(Console& c, Console::Args args) {
  if (args.size() != 1) return c.Error("usage: tap PATH");
  engine::GameObject* go = FindNode(args[0]);
  if (!go) return c.Error("no UI node " + args[0]);
  if (!engine::EventSystem::Current().Tap(*go)) return c.Error(args[0] + " is not active");
  c.Ok();
}

void Click(Console& c, Console::Args args) {
  double x = 0, y = 0;
  if (args.size() != 2 || !engine::TryParseDouble(args[0], x) || !engine::TryParseDouble(args[1], y) ||
      !std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0 || x > engine::Screen::width() ||
      y > engine::Screen::height())
    return c.Error("usage: click SX SY (screen pixels from the bottom-left corner, inside the screen)");
  const engine::Vector2 at{static_cast<float>(x), static_cast<float>(y)};
  engine::EventSystem& events = engine::EventSystem::Current();
  const engine::RaycastResult hit = events.Raycast(at);
  events.PointerDown(kConsolePointer, at);
  events.PointerUp(kConsolePointer, at);
  c.Ok(hit.isValid() ? hit.gameObject->transform().Path() : std::string("nothing"));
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
  });
}

}  // namespace bw::app
