/*
 * Offers one cash gift, collected plainly or multiplied by a rewarded ad. OpenWindow takes the tip
 * and fixes the reward before it asks for the window, because the base's OnPreOpen runs Refresh,
 * which draws both amounts from that field. Either way of collecting ends in CollectReward, which
 * pays and closes; the base's OnPreClose then recycles the tip. A routine started at each opening
 * reveals the plain button and is stopped at closing.
 */
#include "ui/tip_gift_window.h"

#include "actions/rewarded_ad.h"
#include "actions/tip_actions.h"
#include "economy/tool_mgr.h"
#include "engine/log/debug.h"
#include "engine/routine/routine_runner.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "features/tip_gift_info.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

constexpr float kOKDelay = 2.0f;

}  // namespace

void TipGiftWindow::OpenWindow(TipInfo* tip) {
  TipGiftInfo* gift = TipGiftInfo::From(tip);
  if (!gift) {
    engine::Debug::LogError("tipGiftInfo cant be null");
    return;
  }
  TakeTip(gift);
  // Kept in a field so that the amount shown is the amount paid: a reward of 500 is offered as
  // 500, or as 5000 through the ad while adMul is 10.
  reward = gift->GetRewardCount();
  WindowMgr::Instance().OpenWindow<TipGiftWindow>();
}

void TipGiftWindow::InitCtrl() {
  TipInfoWindow::InitCtrl();
  engine::GameObject* go = &gameObject();
  imgRewardIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/imgRewardIcon");
  imgCountIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/txtCount/Iamge");
  txtDesc = Util::GetChildControl<engine::Text>(go, "Root/BG/txtDesc");
  txtRewardCount = Util::GetChildControl<engine::Text>(go, "Root/BG/txtCount");
  btnAD = Util::GetChildControl<engine::Button>(go, "Root/BG/btnAD");
  imgAD = Util::GetChildControl<engine::Image>(go, "Root/BG/btnAD/layout/icon");
  txtAdMul = Util::GetChildControl<engine::Text>(go, "Root/BG/btnAD/layout/txtMul");
  txtADReward = Util::GetChildControl<engine::Text>(go, "Root/BG/btnAD/txtCount");
  UiUtil::SetPlainText(txtAdMul, "x" + engine::ToText(adMul));
  if (btnOK) btnOK->gameObject().SetActive(false);
}

// Hidden again at every opening, not only when built: else every gift after
// the first would offer the plain collect at once.
void TipGiftWindow::OnPreOpen() {
  if (btnOK) btnOK->gameObject().SetActive(false);
  TipInfoWindow::OnPreOpen();
  // A wait left from an earlier opening would reveal the button too soon, so it is stopped before
  // the new one starts.
  engine::RoutineRunner::Main().Stop(showOK_);
  showOK_ = engine::RoutineRunner::Main().Start(ShowOKLate(), {.owner = &gameObject()});
}

void TipGiftWindow::InitMsg() {
  TipInfoWindow::InitMsg();
  buttons_.Add(btnAD, [this] { OnAdClick(); });
}

void TipGiftWindow::OnPreClose() {
  engine::RoutineRunner::Main().Stop(showOK_);
  showOK_ = {};
  TipInfoWindow::OnPreClose();
}

void TipGiftWindow::Refresh() {
  UiUtil::SetText(txtTitle, "RANDOM GIFT");
  if (!tipInfo) return;
  UiUtil::SetSprite(imgIcon, tipInfo->GetIconStr(true, 0), "UI");
  // The cast relies on OpenWindow, which takes only tips that TipGiftInfo::From accepts.
  UiUtil::SetText(txtDesc, static_cast<TipGiftInfo*>(tipInfo)->refTipGift->Desc);
  UiUtil::SetPlainText(txtRewardCount, ToolMgr::ACNum(reward, false, 3));
  UiUtil::SetPlainText(txtADReward, ToolMgr::ACNum(reward * adMul, false, 3));
}

// The ad pays only while the window still offers the gift it was watched for.
void TipGiftWindow::OnAdClick() {
  TipInfo* offered = tipInfo;
  // The window is looked up again when the ad ends, since by then it may be closed or hold another
  // tip.
  actions::ShowRewardedAd(AdType::TipGift, [offered] {
    TipGiftWindow* window = Instance();
    if (offered && window && window->hasOpen && window->tipInfo == offered)
      window->CollectReward(window->adMul);
  });
}

void TipGiftWindow::CollectReward(double mul) {
  actions::CollectTipGift(reward, mul, btnAD ? btnAD->transform().position() : transform().position());
  CloseWindow();
}

engine::Routine TipGiftWindow::ShowOKLate() {
  co_await engine::WaitForSeconds{kOKDelay};
  showOK_ = {};
  if (btnOK) btnOK->gameObject().SetActive(true);
}

}  // namespace bw
