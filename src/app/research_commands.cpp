// The research and reset windows' keys of the state line: every research row
// of the research window with what its buttons would do, the entries on
// screen with the node paths `tap` presses their buttons by, and the reset
// window's stages.
#include <nlohmann/json.hpp>
#include <string>

#include "app/commands.h"
#include "app/state_controls.h"
#include "economy/floor_info.h"
#include "economy/tool_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_upgrade.h"
#include "ui/research_window.h"
#include "ui/reset_window.h"
#include "ui/upgrade_view.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// Any type other than Common is named "Epic".
const char* TypeName(UpgradeType type) { return type == UpgradeType::Common ? "Common" : "Epic"; }

// Reads the upgrade data and not the window, so the rows are present while the window is closed.
// Common rows come first, then Epic ones. "ad" needs both the Common type and a free upgrade left,
// so an Epic row reports false whatever its count would be.
Json Rows() {
  Json rows = Json::array();
  for (UpgradeType type : {UpgradeType::Common, UpgradeType::Epic})
    for (const UpgradeInfo* info : UpgradeMgr::Instance().GetTypeList(type))
      rows.push_back({{"index", info->refUpgrade->Index},
                      {"type", TypeName(type)},
                      {"level", info->Lv()},
                      {"max", info->refUpgrade->Max},
                      {"cost", ToolMgr::ACNum(info->GetCost(), false, 3)},
                      {"affordable", info->CanUpgrade()},
                      {"ad", type == UpgradeType::Common && info->CanFreeUpgradeCount() > 0}});
  return rows;
}

// The open tab's entries on screen, as drawn.
Json Entries(const UpgradePanelProxy& tab) {
  Json entries = Json::array();
  // A tab without a scroll list gives an empty array, not null.
  if (!tab.circularScroll) return entries;
  // Only ids the list reports as visible are walked, so a row scrolled out of view is missing here
  // though Rows() still has it. To press its button it must first be scrolled in.
  for (int id : tab.circularScroll->VisibleIds()) {
    const engine::GameObject* cell = tab.circularScroll->GetCell(id);
    const UpgradeView* view = cell ? cell->GetComponent<UpgradeView>() : nullptr;
    // Skips an id with no cell, a cell without an UpgradeView and a view not yet given an upgrade,
    // since there is nothing drawn to report for them.
    if (!view || !view->upgradeInfo) continue;
    entries.push_back({{"index", view->upgradeInfo->refUpgrade->Index},
                       {"level", TextOf(view->txtLv)},
                       {"cost", TextOf(view->txtCost)},
                       {"maxCover", Shown(view->imgOver)},
                       {"grey", Shown(view->trBtnUnactive)},
                       {"buy", PathOf(view->btnUpgrade)},
                       {"ad", PathOf(view->btnFree)}});
  }
  return entries;
}

bool IsOpen(std::string_view name) { return WindowMgr::Instance().IsOpen(name); }

// The open test comes first, so Instance() is dereferenced only for a window the manager reports
// as open. Both tab titles are listed whichever tab is showing, so a reader can switch tabs, while
// the entries belong to the current tab alone.
Json ResearchWindowState() {
  if (!IsOpen(WindowMgr::ClassName<ResearchWindow>())) return nullptr;
  const ResearchWindow& w = *ResearchWindow::Instance();
  const UpgradePanelProxy& tab = w.upgradeType == UpgradeType::Common ? *w.common : *w.epic;
  return {{"tab", TypeName(w.upgradeType)},
          {"buttons",
           {{"close", PathOf(w.btnClose)},
            {"common", PathOf(w.common->btnTitle)},
            {"epic", PathOf(w.epic->btnTitle)}}},
          {"entries", Entries(tab)}};
}

// Null while the window is closed. In an open window the floor is null until info is set, and the
// medal is an empty string when the icon or its sprite is absent.
Json ResetWindowState() {
  if (!IsOpen(WindowMgr::ClassName<ResetWindow>())) return nullptr;
  const ResetWindow& w = *ResetWindow::Instance();
  return {{"floor", w.info ? Json(w.info->RefFloor->FloorID) : Json(nullptr)},
          {"current", TextOf(w.txtCurLevel)},
          {"next", TextOf(w.txtNextLevel)},
          {"medal", w.btnIcon && w.btnIcon->sprite() ? w.btnIcon->sprite()->name : std::string()},
          {"buttons", {{"ad", PathOf(w.btnAD)}, {"close", PathOf(w.btnClose)}}}};
}

}  // namespace

// The two windows report being closed at different depths: "research" stays an object because of
// its rows and only its "window" turns null, while "resetWindow" is itself null.
void RegisterResearchCommands(Console& console) {
  console.AddStateWriter([](Json& state) {
    state["research"] = {{"rows", Rows()}, {"window", ResearchWindowState()}};
    state["resetWindow"] = ResetWindowState();
  });
}

}  // namespace bw::app
