// The in-scene panels' key of the state line: which level-up panel is open,
// what the factory panel shows, and the open panel's texts and markers, with
// the node paths `tap` presses their buttons by.
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "app/state_controls.h"
#include "economy/floor_info.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/ref_floor.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/floor_view.h"
#include "scene/robotic_view.h"
#include "ui/factory_ui.h"
#include "ui/floor_ui.h"
#include "ui/robotic_ui.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// What the factory panel shows: only the texts of its shown part.
Json FactoryPanelState(const FactoryUI& ui) {
  Json s;
  s["shown"] = Shown(ui.ItemGO);
  // A hidden panel answers with "shown": false alone, so readers must test that key before asking
  // for the others.
  if (!Shown(ui.ItemGO)) return s;
  s["floor"] = ui.FloorInfo ? Json(ui.FloorInfo->RefFloor->FloorID) : Json(nullptr);
  // The parts are tested in a fixed order and the first one shown names the panel: with both Lock
  // and BuildingPermit shown, the answer is "unlock". Each part brings its own keys, so "cost" is
  // absent from the timer panel and "timer" from the other two.
  if (Shown(ui.Lock)) {
    s["panel"] = "unlock";
    s["cost"] = TextOf(ui.txtCost);
    s["grey"] = Shown(ui.unlockGrayTran);
    s["guide"] = Shown(ui.guideTran);
    s["buttons"] = {{"unlock", PathOf(ui.btnUnlock)}};
  } else if (Shown(ui.BuildingPermit)) {
    s["panel"] = "permit";
    s["cost"] = TextOf(ui.txtBuildingCost);
    s["grey"] = Shown(ui.buildingGrayTran);
    s["buttons"] = {{"permit", PathOf(ui.btnBuilding)}};
  } else if (Shown(ui.BuildingPermitPending)) {
    s["panel"] = "timer";
    s["timer"] = TextOf(ui.txtTime);
    s["skipCost"] = TextOf(ui.txtSkipCost);
    s["buttons"] = {{"diamond", PathOf(ui.btnSkip)}, {"ad", PathOf(ui.btnAD)}};
  } else {
    s["panel"] = "none";
  }
  return s;
}

// Counts the stars that are shown: three shown out of a list of five give 3.
int Lit(const std::vector<engine::Transform*>& stars) {
  int lit = 0;
  for (const engine::Transform* star : stars) lit += Shown(star) ? 1 : 0;
  return lit;
}

// Reads the texts without testing whether their parts are shown, so "level" and "cost" have to be
// read together with "max" and "grey". A panel with no floor set reports a null floor.
Json FloorPanelState(const FloorUI& ui) {
  return {{"floor", ui.FloorInfo ? Json(ui.FloorInfo->RefFloor->FloorID) : Json(nullptr)},
          {"level", TextOf(ui.txtLevel)},
          {"cost", TextOf(ui.txtCost)},
          {"income", TextOf(ui.txtIncome)},
          {"stars", Lit(ui.starList)},
          {"max", Shown(ui.maxTran)},
          {"grey", Shown(ui.grayTran)},
          {"reset", Shown(ui.btnReset)},
          {"resetBadge", Shown(ui.resetTipTran)},
          {"medal", Shown(ui.imgMedal)},
          {"hint", Shown(ui.btnUI)},
          {"guide", Shown(ui.guide)},
          {"guide2", Shown(ui.guide2)},
          {"buttons", {{"upgrade", PathOf(ui.btnUpgrade)}, {"reset", PathOf(ui.btnReset)}}}};
}

// The same shape as a floor's panel, but with no floor number, since a factory view holds a single
// RoboticView.
Json ArmPanelState(const RoboticUI& ui) {
  return {{"level", TextOf(ui.txtLevel)},
          {"cost", TextOf(ui.txtCost)},
          {"info", TextOf(ui.txtInfo)},
          {"max", Shown(ui.maxTran)},
          {"grey", Shown(ui.grayTran)},
          {"hint", Shown(ui.btnUI)},
          {"guide", Shown(ui.guide)},
          {"guide2", Shown(ui.guide2)},
          {"buttons", {{"upgrade", PathOf(ui.btnUpgrade)}}}};
}

// Answers null when no factory view is in use, which differs from a view in use with its panels
// closed: that one gives an object whose "open" is "none". Floors are read first and the arm after
// them, into the same two variables, so there is at most one open panel in the answer.
Json PanelsState() {
  const FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  if (!view || !view->IsInUse()) return nullptr;
  Json s;
  std::string open = "none";
  Json hints = Json::array();
  Json openPanel = nullptr;
  for (const auto& floor : view->floorViewList) {
    // The cast gives null both for a floor without a UI and for a UI of another type; either way
    // the floor adds no hint and no panel.
    const auto* ui = dynamic_cast<const FloorUI*>(floor->floorUI.get());
    if (!ui) continue;
    if (Shown(ui->btnUI))
      hints.push_back({{"floor", ui->FloorInfo->RefFloor->FloorID}, {"path", PathOf(ui->btnUI)}});
    // A later open floor replaces an earlier one: with floors 2 and 5 both open, the answer is
    // "floor 5". Hints are gathered from each floor whether its panel is open or not.
    if (ui->isOpen) {
      open = "floor " + engine::ToText(ui->FloorInfo->RefFloor->FloorID);
      openPanel = FloorPanelState(*ui);
    }
  }
  const auto* arm =
      view->RoboticView ? dynamic_cast<const RoboticUI*>(view->RoboticView->RoboticUI.get()) : nullptr;
  // Runs after the floor loop, so an open arm panel takes precedence over an open floor panel.
  if (arm && arm->isOpen) {
    open = "arm";
    openPanel = ArmPanelState(*arm);
  }
  // The Json type keeps insertion order, so the order of these assignments is the order of the
  // keys in the printed line.
  s["open"] = open;
  const auto* factory = dynamic_cast<const FactoryUI*>(view->FactoryUI.get());
  s["factory"] = factory ? FactoryPanelState(*factory) : Json(nullptr);
  s["hints"] = std::move(hints);
  s["armHint"] = arm ? PathOf(arm->btnUI) : Json(nullptr);
  s["panel"] = std::move(openPanel);
  return s;
}

}  // namespace

// Registers a function rather than a value, so the panels are read when the writer runs and not at
// registration.
void RegisterPanelCommands(Console& console) {
  console.AddStateWriter([](Json& state) { state["panels"] = PanelsState(); });
}

}  // namespace bw::app
