#include "ui/achievement_view.h"

#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/achievement_data.h"
#include "refdata/ref_achievement.h"
#include "ui/achievement_window.h"
#include "ui/panel_controls.h"
#include "ui/ui_util.h"

namespace bw {

void AchievementView::InitCtrl(engine::GameObject* cell) {
  ItemGO = cell;
  Trans = &cell->transform();
  txtReward = Util::GetChildControl<engine::Text>(cell, "BG/Top/txtReward");
  txtDesc = Util::GetChildControl<engine::Text>(cell, "BG/txtDesc");
  txtFill = Util::GetChildControl<engine::Text>(cell, "BG/fillBg/Text");
  imgFill = Util::GetChildControl<engine::Image>(cell, "BG/fillBg/fill");
  imgComplete = Util::GetChildControl<engine::GameObject>(cell, "BG/imgComplete");
  btnComplete = Util::GetChildControl<engine::Button>(cell, "BG/btnGet");
  unActive = Util::GetChildControl<engine::GameObject>(cell, "BG/btnGet/unActive");
  buttons_.Add(btnComplete, [this] { OnCompleteClick(); });
}

void AchievementView::OnDestroy() { buttons_.Clear(); }

void AchievementView::SetData(engine::GameObject* cell, AchievementData* row) {
  if (!ItemGO) InitCtrl(cell);
  data = row;
  if (!row) {
    ItemGO->SetActive(false);
    return;
  }
  const RefAchievement& ref = *row->refAchievement;
  if (ref.Index != achievementID) {
    achievementID = ref.Index;
    UiUtil::SetTextFormatArgs(txtReward, "Reward: Goods profit X{0}", ref.Profit);
    UiUtil::SetTextFormatArgs(txtDesc, ref.Desc, row->GetCondition());
  }
  Refresh();
  ItemGO->SetActive(true);
}

void AchievementView::Refresh() {
  if (!data) return;
  const int32_t goal = data->GetCondition();
  UiUtil::SetPlainText(txtFill, engine::ToText(data->CurValue()) + "/" + engine::ToText(goal));
  if (imgFill) imgFill->SetFillAmount(data->GetProgress());
  const AchievementState state = data->State();
  ShowControl(imgComplete, state == AchievementState::Complete);
  ShowControl(btnComplete, state == AchievementState::Doing);
  ShowControl(unActive, !data->CanComplete());
}

void AchievementView::OnCompleteClick() {
  if (data && data->CanComplete()) AchievementWindow::CollectByButton(data->refAchievement->Index);
}

}  // namespace bw
