// The achievements' console command `achieve`, which does what a row's
// collect button does, and their keys of the state line: the current
// factory's achievements, and the achievement window's rows on screen.
#include <nlohmann/json.hpp>
#include <string>

#include "app/action_answer.h"
#include "app/commands.h"
#include "app/state_controls.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "features/achievement_mgr.h"
#include "refdata/ref_achievement.h"
#include "ui/achievement_view.h"
#include "ui/achievement_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

// The index is handed on as parsed, negative numbers included, so whether such a row exists is
// settled by the result of CollectByButton. Only a wrong argument count or a non-integer gets the
// usage line.
void Achieve(Console& c, Console::Args args) {
  int32_t index = 0;
  if (args.size() != 1 || !engine::TryParseInt32(args[0], index)) return c.Error("usage: achieve INDEX");
  Answer(c, AchievementWindow::CollectByButton(index));
}

// Reads the model and not the window, so these rows are reported whether or not the achievement
// window is open. They keep the order of GetDataList.
Json Rows() {
  Json rows = Json::array();
  for (const AchievementData* data : AchievementMgr::Instance().GetDataList())
    rows.push_back({{"index", data->refAchievement->Index},
                    {"progress", data->CurValue()},
                    {"goal", data->GetCondition()},
                    {"profit", data->refAchievement->Profit},
                    {"state", AchievementStateName(data->State())}});
  return rows;
}

Json WindowState() {
  // This check has to come before Instance() is dereferenced below; a closed window becomes JSON
  // null.
  if (!WindowMgr::Instance().IsOpen(WindowMgr::ClassName<AchievementWindow>())) return nullptr;
  const AchievementWindow& w = *AchievementWindow::Instance();
  Json cells = Json::array();
  // Without a scroll list the cells stay an empty array, so "rows" is still present while the
  // window is open.
  if (w.circularScroll)
    for (int id : w.circularScroll->VisibleIds()) {
      const engine::GameObject* cell = w.circularScroll->GetCell(id);
      const AchievementView* view = cell ? cell->GetComponent<AchievementView>() : nullptr;
      // A visible id with no cell, no view or no data bound to it is left out, so "rows" can be
      // shorter than the list of visible ids.
      if (!view || !view->data) continue;
      cells.push_back({{"index", view->data->refAchievement->Index},
                       {"fill", TextOf(view->txtFill)},
                       {"tick", Shown(view->imgComplete)},
                       {"grey", Shown(view->unActive)},
                       {"collect", PathOf(view->btnComplete)}});
    }
  // "complete" carries the tip text only while its panel shows, which keeps text left in a hidden
  // panel out of the state line.
  return {{"close", PathOf(w.btnClose)},
          {"complete", Shown(w.completePanel) ? Json(TextOf(w.txtTip)) : Json(nullptr)},
          {"ok", PathOf(w.btnOK)},
          {"rows", cells}};
}

}  // namespace

void RegisterAchievementCommands(Console& console) {
  console.Register("achieve", "achieve INDEX  collect a reached achievement of the current factory", Achieve);
  console.AddStateWriter([](Json& state) {
    state["achievements"] = Rows();
    state["achievementWindow"] = WindowState();
  });
}

}  // namespace bw::app
