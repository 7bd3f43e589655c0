// The missions' console command `mission`, which presses a mission row's
// collect button, and its keys of the state line: the three slots, and the
// mission window's rows with the paths `tap` presses them by.
#include <nlohmann/json.hpp>
#include <string>

#include "actions/mission_actions.h"
#include "app/action_answer.h"
#include "app/commands.h"
#include "app/state_controls.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "features/mission_mgr.h"
#include "refdata/ref_mission.h"
#include "ui/mission_window.h"
#include "ui/window_mgr.h"

namespace bw::app {

namespace {

using Json = nlohmann::ordered_json;

bool WindowOpen() { return WindowMgr::Instance().IsOpen(WindowMgr::ClassName<MissionWindow>()); }

// The row showing the slot while the window is open, else none.
const MissionView* RowOf(int32_t slot) {
  if (!WindowOpen()) return nullptr;
  for (const auto& view : MissionWindow::Instance()->viewList)
    if (view->info && view->info->MissionIndex == slot && Shown(view->go)) return view.get();
  return nullptr;
}

// The diamonds fly from the row's button while the window shows it.
void Mission(Console& c, Console::Args args) {
  int32_t slot = 0;
  if (args.size() != 1 || !engine::TryParseInt32(args[0], slot)) return c.Error("usage: mission SLOT");
  const MissionView* row = RowOf(slot);
  const engine::Vector3 from =
      row && row->btnComplete ? row->btnComplete->transform().position() : engine::Vector3{};
  Answer(c, actions::CollectMission(slot, from));
}

Json Slots() {
  Json slots = Json::array();
  for (const auto& info : MissionMgr::Instance().CurMissionList)
    slots.push_back({{"slot", info->MissionIndex},
                     {"type", EnumName(info->m_type)},
                     {"row", info->m_dataID},
                     {"progress", info->m_curValue},
                     {"target", info->m_targetValue},
                     {"reward", info->m_reward},
                     {"state", info->IsEmpty()       ? "Empty"
                               : info->CanComplete() ? "Ready"
                                                     : "Doing"}});
  return slots;
}

Json WindowState() {
  if (!WindowOpen()) return nullptr;
  const MissionWindow& w = *MissionWindow::Instance();
  Json rows = Json::array();
  for (const auto& view : w.viewList)
    if (view->info && Shown(view->go))
      rows.push_back({{"slot", view->info->MissionIndex},
                      {"desc", TextOf(view->txtDesc)},
                      {"reward", TextOf(view->txtReward)},
                      {"grey", Shown(view->imgBtnLock)},
                      {"collect", PathOf(view->btnComplete)}});
  return {{"inAnim", w.inAnim}, {"close", PathOf(w.btnClose)}, {"rows", rows}};
}

}  // namespace

void RegisterMissionCommands(Console& console) {
  console.Register("mission", "mission SLOT  a mission row's collect button (slots 0 to 2)", Mission);
  console.AddStateWriter([](Json& state) {
    state["missions"] = Slots();
    state["missionTip"] = MissionMgr::Instance().CompleteCount;
    state["missionWindow"] = WindowState();
  });
}

}  // namespace bw::app
