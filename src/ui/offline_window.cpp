/*
 * Shows the earnings offer held by OfflineMgr and sends the player's choice of payment to the
 * actions layer. Both ways in, OpenWindow and ShowWaiting, pass the same test before Show fills
 * the texts and opens the window. The three buttons differ in the kind of collection they ask for
 * and share CloseAfterPay as the callback, which closes the window and then lets the sign-in
 * window have its turn.
 */
#include "ui/offline_window.h"

#include "actions/offline_actions.h"
#include "core/util.h"
#include "economy/new_floor_queue.h"
#include "economy/offline_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "ui/new_floor_window.h"
#include "ui/sign_window.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

// An offer to show, and no new-floor announcement before it.
bool OfferMayShow() {
  // The queue and the window are both checked, so the offer stays back while an announcement is
  // pending or still on screen.
  return OfflineMgr::Instance().OfferReward() > 0.0 && NewFloorQueue::Instance().Pending().empty() &&
         !WindowMgr::Instance().IsOpen(WindowMgr::ClassName<NewFloorWindow>());
}

}  // namespace

void OfflineWindow::OpenWindow(int64_t) {
  if (OfferMayShow()) Show();
}

void OfflineWindow::ShowWaiting() {
  if (!OfferMayShow()) return;
  if (OfflineWindow* window = Instance()) window->Show();
}

void OfflineWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
  txtCount = Util::GetChildControl<engine::Text>(go, "Root/BG/missionsBg/txtCount");
  btnAD = Util::GetChildControl<engine::Button>(go, "Root/BG/btnAD");
  btnDiamond = Util::GetChildControl<engine::Button>(go, "Root/BG/btnDiamond");
  txtCost = Util::GetChildControl<engine::Text>(go, "Root/BG/btnDiamond/txtCount");
}

void OfflineWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { OnCloseClick(); });
  buttons_.Add(btnAD, [this] { OnAdClick(); });
  buttons_.Add(btnDiamond, [this] { OnDiamondClick(); });
}

void OfflineWindow::ClearMsg() { buttons_.Clear(); }

void OfflineWindow::Show() {
  // This copy serves the display. The collect actions are given the kind of payment and no amount,
  // so changing it does not change what is paid.
  reward = OfflineMgr::Instance().OfferReward();
  UiUtil::SetPlainText(txtCount, ToolMgr::ACNum(reward, false, 3));
  UiUtil::SetPlainText(txtCost, engine::ToText(diamondCost));
  WindowMgr::Instance().OpenWindow<OfflineWindow>();
}

void OfflineWindow::OnPreClose() {
  // A positive offer means nothing has been collected yet. The test separates a close that must
  // still pay from one that follows a payment, which would otherwise collect a second time.
  if (OfflineMgr::Instance().OfferReward() > 0.0) OnCloseClick();
}

void OfflineWindow::OnCloseClick() {
  // The window is not closed here but in the callback, so it stays up until the action reports
  // back.
  actions::CollectOffline(actions::OfflineCollect::Plain, FlyFrom(), [this] { CloseAfterPay(); });
}

// Without an ad ready the ad service shows "No Ad Ready!" itself.
void OfflineWindow::OnAdClick() {
  actions::CollectOffline(actions::OfflineCollect::Ad, FlyFrom(), [this] { CloseAfterPay(); });
}

void OfflineWindow::OnDiamondClick() {
  // The action's result is passed on so that a refusal, such as one over the diamond price, can be
  // told to the player.
  UiUtil::ShowRefusal(
      actions::CollectOffline(actions::OfflineCollect::Diamond, FlyFrom(), [this] { CloseAfterPay(); }));
}

void OfflineWindow::CloseAfterPay() {
  reward = 0.0;
  // The window may already be gone when the callback runs, for instance when the payment came from
  // OnPreClose. The sign-in below is offered in either case.
  if (WindowMgr::Instance().IsOpen(WindowMgr::ClassName<OfflineWindow>()))
    WindowMgr::Instance().CloseWindow<OfflineWindow>();
  // The sign-in offered at start-up waits for the offer of the time away.
  SignWindow::ShowWaiting();
}

// The coins burst from the amount shown, else from the window's centre.
engine::Vector3 OfflineWindow::FlyFrom() {
  return (txtCount ? txtCount->transform() : transform()).position();
}

}  // namespace bw
