/*
 * Keeps a row view for each mission slot, adding rows as slots need them and hiding the surplus.
 * Opening, progress and completion all lead to RefreshList, which does nothing while inAnim is
 * set. A completion sets that flag and offers the slot's index to the rows; the row that slides
 * out clears it at the end and refreshes the list itself.
 */
#include "ui/mission_window.h"

#include <string>

#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "features/mission_mgr.h"

namespace bw {

void MissionWindow::InitCtrl() {
  engine::GameObject* root = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
  missionTemplate = Util::GetChildControl<engine::GameObject>(root, "Root/BG/missions/mission");
  // Stays hidden and serves only to give the copies their parent.
  if (missionTemplate) missionTemplate->SetActive(false);
}

void MissionWindow::OnPreOpen() { RefreshList(); }

void MissionWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { OnCloseClick(); });
  subs_.Add<&MissionWindow::OnMissionValueChange>(SendType::MissionValueChange, this);
  subs_.Add<&MissionWindow::OnMissionComplete>(SendType::MissionComplete, this);
}

void MissionWindow::ClearMsg() {
  buttons_.Clear();
  subs_.Clear();
}

void MissionWindow::RefreshList() {
  // Changes that arrive during a slide are not lost: the refresh at its end reads the slots again.
  if (inAnim) return;
  const auto& slots = MissionMgr::Instance().CurMissionList;
  engine::Transform* parent = missionTemplate ? missionTemplate->transform().parent() : nullptr;
  for (size_t i = 0; i < slots.size(); ++i) {
    // Rows are only ever appended, so reaching the size means one is missing. With 2 rows and 3
    // slots, i = 2 makes the third.
    if (i == viewList.size()) {
      auto rowTemplate = engine::Resources::Load<engine::ObjectTemplate>(kViewTemplate);
      if (!rowTemplate || !parent) {
        engine::Debug::LogError(std::string("MissionWindow: no mission row to copy (") + kViewTemplate + ")");
        break;
      }
      engine::GameObject* copy = engine::Instantiate(*rowTemplate, parent);
      // Numbered from 1 in slot order, so each row has a path of its own.
      copy->SetName("mission" + engine::ToText(static_cast<int32_t>(i + 1)));
      viewList.push_back(std::make_unique<MissionView>(copy, this));
    }
    viewList[i]->SetData(slots[i].get());
  }
  for (size_t i = slots.size(); i < viewList.size(); ++i) viewList[i]->Hide();
}

void MissionWindow::OnMissionComplete(Payload objs) {
  std::optional<int32_t> index = PayloadArg<int32_t>(objs, 0, "MissionWindow.OnMissionComplete");
  if (!index) return;
  // Set before the rows are asked, so that the end of a slide is what clears it.
  inAnim = true;
  bool sliding = false;
  // CheckComplete stands left of the || so that it runs for every row, even after one has answered
  // true.
  for (const auto& view : viewList) sliding = view->CheckComplete(*index) || sliding;
  // A slot no row showed has nothing to slide: the list refreshes at once.
  if (sliding) return;
  inAnim = false;
  RefreshList();
}

void MissionWindow::OnCloseClick() {
  if (inAnim) return;
  CloseWindow();
}

}  // namespace bw
