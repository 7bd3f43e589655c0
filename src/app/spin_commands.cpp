// The spin wheel's and the daily sign-in's keys of the state line: their rows,
// the top panel's calendar button and both windows with the paths `tap`
// presses their buttons by.
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "app/state_controls.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "features/sign_mgr.h"
#include "features/spin_mgr.h"
#include "refdata/ref_sign.h"
#include "refdata/ref_spin.h"
#include "ui/main_window.h"
#include "ui/sign_window.h"
#include "ui/spin_window.h"
#include "ui/top_panel_proxy.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// The open check must come first, since the window's instance is dereferenced right after it
// without a null test. A closed window gives JSON null.
Json SpinWindowState() {
  if (!WindowMgr::Instance().IsOpen(WindowMgr::ClassName<SpinWindow>())) return nullptr;
  const SpinWindow& w = *SpinWindow::Instance();
  Json slots = Json::array();
  // Views without spinInfo or with a hidden item are left out, so a slot is identified by its
  // "index" and not by its place in the array.
  for (const auto& view : w.viewList)
    if (view->spinInfo && Shown(view->ItemGO))
      slots.push_back({{"index", view->spinInfo->refSpin->Index},
                       {"angle", view->angle},
                       {"count", TextOf(view->txtCount)}});
  // "drawn" carries spinIndex only together with "turning" true and is null otherwise. A
  // "rotation" of 0 can mean an unturned wheel or a missing spinParent.
  return {{"turning", w.IsTurning()},
          {"drawn", w.IsTurning() ? Json(w.spinIndex) : Json(nullptr)},
          {"rotation", w.spinParent ? w.spinParent->localEulerAngles().z : 0.0f},
          {"slots", slots},
          {"buttons", {{"spin", PathOf(w.btnSpin)}, {"close", PathOf(w.btnClose)}}}};
}

Json SpinState() {
  const SpinMgr& mgr = SpinMgr::Instance();
  Json rows = Json::array();
  // Probability goes out as the table row holds it, not divided by totalProbability, which is
  // written once beside the rows.
  for (const SpinInfo& info : mgr.infoList)
    rows.push_back({{"index", info.refSpin->Index},
                    {"type", EnumName(info.refSpin->RewardType)},
                    {"value", info.GetRewardValue()},
                    {"probability", info.refSpin->Probability}});
  return {{"rows", rows}, {"totalProbability", mgr.totalProbability}, {"window", SpinWindowState()}};
}

// These values are read from the window's own labels and buttons, while the "days" of SignState
// come from the manager and are there with the window closed too.
Json SignWindowState() {
  if (!WindowMgr::Instance().IsOpen(WindowMgr::ClassName<SignWindow>())) return nullptr;
  const SignWindow& w = *SignWindow::Instance();
  Json cells = Json::array();
  // A cell's "claim" is a path only while its btnCanGet shows, and null otherwise.
  for (const auto& cell : w.signProxyList)
    if (cell->signInfo && Shown(cell->signGo))
      cells.push_back({{"day", TextOf(cell->txtDay)},
                       {"reward", TextOf(cell->txtReward)},
                       {"claimed", Shown(cell->imgGet)},
                       {"locked", Shown(cell->btnLock)},
                       {"claim", PathOf(cell->btnCanGet)}});
  return {{"close", PathOf(w.btnClose)}, {"cells", cells}};
}

// The calendar button's path while it shows.
Json CalendarButton() {
  // Each pointer on the way to the button is tested before the next is followed, so a closed main
  // window or a missing panel ends in null, the same answer as a hidden button.
  MainWindow* main =
      WindowMgr::Instance().IsOpen(WindowMgr::ClassName<MainWindow>()) ? MainWindow::Instance() : nullptr;
  if (!main || !main->topPanelProxy || !main->topPanelProxy->signPanelProxy) return nullptr;
  return PathOf(main->topPanelProxy->signPanelProxy->btnSign);
}

// Every inner pair starts with a string, which makes the JSON library build an object from the
// braces and not an array.
Json SignState() {
  SignMgr& mgr = SignMgr::Instance();
  Json days = Json::array();
  for (const auto& info : mgr.signInfoList)
    days.push_back({{"day", info->refSign->Day},
                    {"reward", info->refSign->RewardNum},
                    {"state", std::string(SignStateName(info->signState))}});
  return {{"signDay", mgr.SignDay()},       {"lastSigned", mgr.LastSignedTime()},
          {"dayInterval", mgr.dayInterval}, {"days", days},
          {"button", CalendarButton()},     {"window", SignWindowState()}};
}

}  // namespace

// Both keys are rebuilt on each state request, so nothing here is cached between two lines.
void RegisterSpinCommands(Console& console) {
  console.AddStateWriter([](Json& state) {
    state["spin"] = SpinState();
    state["sign"] = SignState();
  });
}

}  // namespace bw::app
