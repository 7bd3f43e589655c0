/*
 * Fills a recycling list with one row per achievement and pops up a panel with the granted profit
 * after a successful collection. OnPreOpen takes the data and formats each row's texts up front,
 * so ScrollCallBack only has to hand a cell its row. Collecting enters through the static
 * CollectByButton, which runs the action first and reaches for the window only when it is open.
 * Both ShowComplete and the can-complete message redraw the rows in place, without building the
 * texts again.
 */
#include "ui/achievement_window.h"

#include "actions/achievement_actions.h"
#include "core/util.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_runner.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "features/achievement_mgr.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_language.h"
#include "services/my_ad_manager.h"
#include "ui/achievement_view.h"
#include "ui/ui_util.h"
#include "ui/window_mgr.h"

namespace bw {

namespace {

// The list pointer is held across a frame, so OnPreOpen starts this routine with the window's
// object as its owner.
engine::Routine ScrollToTopNextFrame(engine::RecyclingList* list) {
  co_await engine::NextFrame{};
  list->ScrollToTop();
}

}  // namespace

actions::ActionResult AchievementWindow::CollectByButton(int32_t index) {
  actions::ActionResult result = actions::CollectAchievement(index);
  // The open check must come before Instance(), which would otherwise create the window just to
  // report a reward.
  if (!result.IsOk() || !WindowMgr::Instance().IsOpen(WindowMgr::ClassName<AchievementWindow>()))
    return result;
  // `index` is the achievement's table Index, not its row, so the match runs over all achievements
  // rather than the window's own list.
  for (const AchievementData* data : AchievementMgr::Instance().AllData())
    if (data->refAchievement->Index == index)
      Instance()->ShowComplete(FactoryType::Goods, data->refAchievement->Profit);
  return result;
}

void AchievementWindow::InitCtrl() {
  engine::GameObject* root = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(root, "Root/BG/btnClose");
  achievementTemplate = Util::GetChildControl<engine::GameObject>(
      root, "Root/BG/achievementBg/Scroll/achievements/achievement");
  if (achievementTemplate) achievementTemplate->SetActive(false);
  SR = Util::GetChildControl<engine::ScrollRect>(root, "Root/BG/achievementBg/Scroll");
  circularScroll = Util::GetChildControl<engine::RecyclingList>(root, "Root/BG/achievementBg/Scroll");
  if (circularScroll)
    circularScroll->SetCallback([this](engine::GameObject* cell, int id) { ScrollCallBack(cell, id); });
  completePanel = Util::GetChildControl<engine::GameObject>(root, "Root/Complete");
  txtTip = Util::GetChildControl<engine::Text>(root, "Root/Complete/txtTip");
  btnOK = Util::GetChildControl<engine::Button>(root, "Root/Complete/btnOK");
  if (completePanel) completePanel->SetActive(false);
}

void AchievementWindow::OnPreOpen() {
  // dataList and rowTexts have to be complete before ShowList, since ScrollCallBack indexes both
  // with the same row number.
  dataList = AchievementMgr::Instance().GetDataList();
  const std::string reward = RefLanguage::GetValue("Reward: Goods profit X{0}");
  rowTexts.clear();
  for (const AchievementData* data : dataList)
    rowTexts.push_back(
        {engine::Format(reward, data->refAchievement->Profit),
         engine::Format(RefLanguage::GetValue(data->refAchievement->Desc), data->GetCondition())});
  if (!circularScroll) return;
  circularScroll->ShowList(static_cast<int>(dataList.size()));
  engine::RoutineRunner::Main().Start(ScrollToTopNextFrame(circularScroll), {.owner = &gameObject()});
}

void AchievementWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { CloseWindow(); });
  buttons_.Add(btnOK, [this] { OnOKClick(); });
  subs_.Add<&AchievementWindow::OnCanComplete>(SendType::AchievementCanComplete, this);
}

void AchievementWindow::ClearMsg() {
  buttons_.Clear();
  subs_.Clear();
}

void AchievementWindow::ScrollCallBack(engine::GameObject* cell, int ID) {
  if (!cell) return;
  AchievementView* view = cell->GetComponent<AchievementView>();
  if (!view) {
    // Its own name, so the console's tap reaches each row's button.
    cell->SetName("cell" + engine::ToText(++cellCount_));
    view = cell->AddComponent<AchievementView>();
  }
  // Ids count from 1 and rows from 0: with 3 rows, id 3 reads row 2, while ids 0 and 4 give the
  // view null data and null texts. Testing ID >= 1 first keeps a negative id away from the
  // unsigned cast.
  const bool listed = ID >= 1 && static_cast<size_t>(ID) <= dataList.size();
  const size_t row = listed ? static_cast<size_t>(ID - 1) : 0;
  // The texts pointer leads into rowTexts, which the next OnPreOpen clears, so a view must not
  // keep it.
  view->SetData(cell, listed ? dataList[row] : nullptr, listed ? &rowTexts[row] : nullptr);
}

// The factory type is ignored; the text names Goods whatever is passed.
void AchievementWindow::ShowComplete(FactoryType, float profit) {
  UiUtil::SetTextFormatArgs(txtTip, "Reward: Goods profit X{0}", profit);
  if (completePanel) completePanel->SetActive(true);
  if (circularScroll) circularScroll->UpdateList();
}

void AchievementWindow::OnOKClick() {
  if (completePanel) completePanel->SetActive(false);
  MyAdManager::ShowInterstitialAD();
}

// A goal reached while the list is open lights its button at once.
void AchievementWindow::OnCanComplete(Payload) {
  if (circularScroll) circularScroll->UpdateList();
}

}  // namespace bw
