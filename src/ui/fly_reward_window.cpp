/*
 * Presents one flying bonus offer and claims it. OpenWindow stores the type and amount, fits
 * texts, icon and buttons to them and then opens the window, which pops up from zero size.
 * Whichever claim button is pressed, OnAdClick hands the stored offer to ClaimFlyReward, and
 * SuccessAD closes the window when the action calls back.
 */
#include "ui/fly_reward_window.h"

#include "actions/fly_reward_actions.h"
#include "core/util.h"
#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/new_floor_window.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

void ShowIf(const engine::Component* c, bool show) {
  if (c) c->gameObject().SetActive(show);
}

}  // namespace

void FlyRewardWindow::OpenWindow(FlyRewardType type, double _reward) {
  curRewardType = type;
  reward = _reward;
  const bool coin = type == FlyRewardType::Coin;
  // The amount and the description exclude each other, and one of the three claim buttons is shown
  // for each type.
  ShowIf(txtReward, coin);
  ShowIf(txtDesc, !coin);
  ShowIf(btnCollect, coin);
  ShowIf(btnBoost, type == FlyRewardType::Boost);
  ShowIf(btnAutoCollect, type == FlyRewardType::AutoCollect);
  switch (type) {
    case FlyRewardType::Coin:
      UiUtil::SetText(txtTitle, "Free Cash");
      UiUtil::SetPlainText(txtReward, ToolMgr::ACNum(reward, false, 3));
      UiUtil::SetSprite(imgIcon, "coin_34", "UI");
      break;
    case FlyRewardType::Boost:
      UiUtil::SetText(txtTitle, "BOOST");
      UiUtil::SetText(txtDesc, "SPEED UP YOUR PRODUCTION FOR 5 MIN!");
      UiUtil::SetSprite(imgIcon, "energy", "UI");
      break;
    case FlyRewardType::AutoCollect:
      UiUtil::SetText(txtTitle, "Auto Collect");
      UiUtil::SetText(txtDesc, "AUTO COLLECT IN ALL FACTORIES FOR 10 MIN!");
      UiUtil::SetSprite(imgIcon, "Bonus_5B", "UI");
      break;
  }
  WindowMgr& windows = WindowMgr::Instance();
  windows.OpenWindow<FlyRewardWindow>();
  // A new-floor window that is open at this moment is confirmed as if its OK button had been
  // pressed.
  if (windows.IsOpen(WindowMgr::ClassName<NewFloorWindow>()))
    if (NewFloorWindow* floor = NewFloorWindow::Instance()) floor->OnOkClick();
}

void FlyRewardWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  bg = Util::GetChildControl<engine::Transform>(go, "Root/BG");
  btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
  txtTitle = Util::GetChildControl<engine::Text>(go, "Root/BG/title");
  imgIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/BG/imgIcon");
  txtDesc = Util::GetChildControl<engine::Text>(go, "Root/BG/Text (1)");
  txtReward = Util::GetChildControl<engine::Text>(go, "Root/BG/BG/txtCount");
  btnCollect = Util::GetChildControl<engine::Button>(go, "Root/BG/btnCollect");
  btnBoost = Util::GetChildControl<engine::Button>(go, "Root/BG/btnBoost");
  btnAutoCollect = Util::GetChildControl<engine::Button>(go, "Root/BG/btnAutoCollect");
}

void FlyRewardWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { OnCloseClick(); });
  // One handler serves all three buttons, since the offer is read from curRewardType and not from
  // the button.
  for (engine::Button* button : {btnCollect, btnBoost, btnAutoCollect})
    buttons_.Add(button, [this] { OnAdClick(); });
}

void FlyRewardWindow::ClearMsg() { buttons_.Clear(); }

void FlyRewardWindow::OnPreOpen() {
  // Starts at zero scale before the window appears; OnOpen then grows it to full size. Without
  // this step, a reopened window would already be at full size and show no pop.
  if (bg) bg->SetLocalScale({0.0f, 0.0f, 0.0f});
}

void FlyRewardWindow::OnOpen() {
  if (bg) engine::Tweens::Scale(*bg, 1.0f, kPopTime);
}

void FlyRewardWindow::OnCloseClick() { WindowMgr::Instance().CloseWindow<FlyRewardWindow>(); }

void FlyRewardWindow::OnAdClick() {
  // The window stays open until the callback arrives, so a claim that does not succeed leaves the
  // offer on screen.
  actions::ClaimFlyReward(curRewardType, reward, FlyFrom(), [this] { SuccessAD(); });
}

// The boost or the cash was granted by the action: only the window is left to close.
void FlyRewardWindow::SuccessAD() {
  // The player may have closed the window before the callback comes, so it is closed only if still
  // open.
  if (WindowMgr::Instance().IsOpen(WindowMgr::ClassName<FlyRewardWindow>()))
    WindowMgr::Instance().CloseWindow<FlyRewardWindow>();
}

// The reward flies from the panel's position, or from the window's own when the panel node was not
// found.
engine::Vector3 FlyRewardWindow::FlyFrom() const { return (bg ? *bg : transform()).position(); }

}  // namespace bw
