/*
 * Runs the spin wheel from click to reward. A click asks actions::Spin for a spin and hands it
 * SuccessAD as callback; that starts StartSpin, which draws a row and turns the wheel to its slot,
 * and OnTurnComplete then gives the reward. The tween is the shared state: while it is active,
 * IsTurning blocks a new spin and the close button.
 */
#include "ui/spin_window.h"

#include <string>

#include "actions/spin_actions.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/currency_type.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "features/spin_mgr.h"
#include "refdata/ref_spin.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

// A cash prize lands on the counter as this many coins.
constexpr int32_t kCashIcons = 20;

}  // namespace

void SpinWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  btnSpin = Util::GetChildControl<engine::Button>(go, "Root/BG/btnHire");
  btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
  if (auto* wheel = Util::GetChildControl<engine::GameObject>(go, "Root/BG/spinBg")) {
    spinParent = &wheel->transform();
    // Each child of the wheel becomes a slot, and child order decides which row it shows. The loop
    // appends, so it must run only once per window.
    for (int i = 0; i < spinParent->childCount(); ++i)
      viewList.push_back(std::make_unique<SpinView>(&spinParent->GetChild(i)->gameObject()));
  }
  textSpin = Util::GetChildControl<engine::Text>(go, "Root/BG/txtRewardCount");
}

void SpinWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { OnCloseClick(); });
  buttons_.Add(btnSpin, [this] { OnSpinClick(); });
}

void SpinWindow::ClearMsg() { buttons_.Clear(); }

void SpinWindow::RefreshList() {
  const std::vector<SpinInfo>& rows = SpinMgr::Instance().infoList;
  const size_t n = rows.size();
  // Slots are spread by the number of rows, each turned further in the negative direction: 8 rows
  // give a step of -45, so row 2 stands at -90. The test avoids dividing by zero.
  const float step = n > 0 ? -360.0f / static_cast<float>(n) : 0.0f;
  // Each slot keeps a pointer into infoList, so that vector must not move its elements while slots
  // refer to them.
  for (size_t i = 0; i < n && i < viewList.size(); ++i)
    viewList[i]->SetData(&rows[i], step * static_cast<float>(i));
  for (size_t i = n; i < viewList.size(); ++i) viewList[i]->Clear();
}

void SpinWindow::OnSpinClick() {
  if (IsTurning()) return;
  const actions::ActionResult result = actions::Spin([this] { SuccessAD(); });
  // The ad service toasts its own "No Ad Ready!".
  if (result.text == actions::kNoSpinReward) UiUtil::ShowRefusal(result);
}

void SpinWindow::StartSpin() {
  // Checked again because SuccessAD arrives here without passing the test in OnSpinClick.
  if (!spinParent || IsTurning()) return;
  spinIndex = SpinMgr::Instance().GetSpinIndex();
  engine::Debug::Log("Get Spin: " + engine::ToText(spinIndex));
  float a = 0.0f;
  for (const auto& view : viewList)
    if (view->spinInfo && view->spinInfo->refSpin->Index == spinIndex) a = -view->angle;
  // The wheel rests where the last spin left it, so the current angle goes into the sum.
  const float z = spinParent->localEulerAngles().z;
  // SetRelative makes the value an amount to add, not a target. From z = 30 to a slot at -90, a is
  // 90 and the turn 1080 - 30 + 90 = 1140; the wheel ends at 1170, which is 90 after three full
  // turns.
  tweener = engine::Tweens::LocalRotate(*spinParent, {0.0f, 0.0f, TurnDegrees(z, a)}, kTurnSeconds)
                .SetRelative()
                .OnComplete([this] { OnTurnComplete(); });
}

void SpinWindow::OnTurnComplete() {
  // Reset before the early return below, so the buttons work again even when no row is found.
  tweener = {};
  const SpinInfo* info = SpinMgr::Instance().GetSpinInfo(spinIndex);
  if (!info) return;
  info->GetReward();
  const engine::Vector3 from = transform().position();
  // The diamond message carries the reward value cut to a whole number, 5.9 becoming 5; the cash
  // message carries a fixed icon count instead of the amount.
  if (info->refSpin->RewardType == RewardType::Diamond)
    Send::SendMsg(SendType::ShowFlyCoin,
                  {CurrencyType::Diamond, from, engine::ToInt32Trunc(info->GetRewardValue())});
  else
    Send::SendMsg(SendType::ShowFlyCoin, {CurrencyType::Cash, from, kCashIcons});
}

void SpinWindow::OnCloseClick() {
  // The reward is given only when the turn completes, so the window stays open until then.
  if (IsTurning()) return;
  WindowMgr::Instance().CloseWindow<SpinWindow>();
}

}  // namespace bw
