// The flying bonus's key of the state line: whether it shows, what it offers,
// how long it stays, and the screen point `click` taps it at; with its offer
// window's texts and the path `tap` presses each shown button by.
#include <nlohmann/json.hpp>
#include <string_view>

#include "app/commands.h"
#include "app/state_controls.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_space.h"
#include "ui/fly_reward_window.h"
#include "ui/main_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

std::string_view KindName(FlyRewardType type) {
  switch (type) {
    case FlyRewardType::AutoCollect:
      return "AutoCollect";
    case FlyRewardType::Boost:
      return "Boost";
    case FlyRewardType::Coin:
      break;
  }
  return "Coin";
}

// Screen pixels from the bottom-left corner, as `click` takes them.
Json ScreenPoint(const engine::GameObject& go) {
  const engine::Canvas* canvas = go.GetComponentInParent<engine::Canvas>();
  if (!canvas) return nullptr;
  engine::Canvas::ForceUpdateCanvases();
  const engine::Vector2 at =
      engine::CanvasWorldToScreen(*canvas->rootCanvas(), nullptr, go.transform().position());
  return Json::array({at.x, at.y});
}

Json BonusState() {
  const auto& made = WindowMgr::Instance().allList;
  auto it = made.find(WindowMgr::ClassName<MainWindow>());
  const auto* main = it == made.end() ? nullptr : dynamic_cast<const MainWindow*>(it->second);
  if (!main || !main->flyRewardProxy) return {{"shown", false}};
  const FlyRewardProxy& bonus = *main->flyRewardProxy;
  if (!Shown(bonus.ItemGO)) return {{"shown", false}};
  return {{"shown", true},
          {"kind", KindName(bonus.curRewardType)},
          {"reward", bonus.reward},
          {"secondsLeft", bonus.SecondsLeft()},
          {"leaving", bonus.isRecycle},
          {"at", ScreenPoint(*bonus.ItemGO)}};
}

Json WindowState() {
  if (!WindowMgr::Instance().IsOpen(WindowMgr::ClassName<FlyRewardWindow>())) return nullptr;
  const FlyRewardWindow& w = *FlyRewardWindow::Instance();
  return {{"kind", KindName(w.curRewardType)},
          {"reward", w.reward},
          {"title", TextOf(w.txtTitle)},
          {"count", Shown(w.txtReward) ? Json(TextOf(w.txtReward)) : Json(nullptr)},
          {"desc", Shown(w.txtDesc) ? Json(TextOf(w.txtDesc)) : Json(nullptr)},
          {"buttons",
           {{"close", PathOf(w.btnClose)},
            {"collect", PathOf(w.btnCollect)},
            {"boost", PathOf(w.btnBoost)},
            {"autoCollect", PathOf(w.btnAutoCollect)}}}};
}

}  // namespace

void RegisterFlyRewardCommands(Console& console) {
  console.AddStateWriter([](Json& state) {
    Json fly = BonusState();
    fly["window"] = WindowState();
    state["flyReward"] = std::move(fly);
  });
}

}  // namespace bw::app
