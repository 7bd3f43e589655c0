/*
 * Shows one achievement in a list cell. The first SetData call finds the cell's controls, and
 * later calls only swap the row; Refresh then redraws progress and state from the row's data. A
 * press on the button goes to AchievementWindow, which does the collecting.
 */
#include "ui/achievement_view.h"

#include <array>
#include <charconv>
#include <string_view>

#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/achievement_data.h"
#include "refdata/ref_achievement.h"
#include "ui/achievement_window.h"
#include "ui/panel_controls.h"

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

// The button's handler captures this, so it must be removed before the view is gone.
void AchievementView::OnDestroy() { buttons_.Clear(); }

void AchievementView::SetData(engine::GameObject* cell, AchievementData* row,
                              const AchievementRowTexts* texts) {
  // Controls are looked up once; a different cell passed later is ignored.
  if (!ItemGO) InitCtrl(cell);
  data = row;
  if (!row || !texts) {
    ItemGO->SetActive(false);
    return;
  }
  // Texts are set only when the achievement changes, so they must not vary for the same Index.
  if (row->refAchievement->Index != achievementID) {
    achievementID = row->refAchievement->Index;
    if (txtReward) txtReward->SetText(texts->reward);
    if (txtDesc) txtDesc->SetText(texts->desc);
  }
  Refresh();
  ItemGO->SetActive(true);
}

void AchievementView::Refresh() {
  if (!data) return;
  const int32_t goal = data->GetCondition();
  if (txtFill) {
    // An int takes at most 11 characters.
    std::array<char, 24> fill{};
    // Capped at 11 characters, so the slash and the goal still fit: 11 + 1 + 11 is 23 of 24.
    // Values 3 and 10 give "3/10".
    char* slash = std::to_chars(fill.data(), fill.data() + 11, data->CurValue()).ptr;
    *slash = '/';
    char* end = std::to_chars(slash + 1, fill.data() + fill.size(), goal).ptr;
    txtFill->SetText(std::string_view(fill.data(), static_cast<size_t>(end - fill.data())));
  }
  if (imgFill) imgFill->SetFillAmount(data->GetProgress());
  const AchievementState state = data->State();
  ShowControl(imgComplete, state == AchievementState::Complete);
  // The button shows for the whole Doing state, even before the goal is met; unActive marks that
  // case.
  ShowControl(btnComplete, state == AchievementState::Doing);
  ShowControl(unActive, !data->CanComplete());
}

void AchievementView::OnCompleteClick() {
  // Checked again here because the button can be visible while the achievement cannot be completed
  // yet.
  if (data && data->CanComplete()) AchievementWindow::CollectByButton(data->refAchievement->Index);
}

}  // namespace bw
