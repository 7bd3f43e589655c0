/*
 * Shows one sign-in day in a cell and passes a click on its claim button to the sign action.
 * SetData binds a day and shows the cell, Refresh draws it from the day's current state, and
 * ClearData unbinds it. The cell borrows the SignInfo and does not own it.
 */
#include "ui/sign_item_view.h"

#include "actions/sign_actions.h"
#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/sign_info.h"
#include "refdata/ref_sign.h"
#include "ui/ui_util.h"

namespace bw {

SignItemView::SignItemView(engine::GameObject* go) : signGo(go) {
  imgGet = Util::GetChildControl<engine::Image>(go, "imgGet");
  btnCanGet = Util::GetChildControl<engine::Button>(go, "btnCanGet");
  btnLock = Util::GetChildControl<engine::Button>(go, "btnLock");
  txtDay = Util::GetChildControl<engine::Text>(go, "txtDay");
  txtReward = Util::GetChildControl<engine::Text>(go, "txtReward");
  // Both handlers capture this, so the cell must stay at one address; SignWindow holds its cells
  // by unique_ptr, and a growing list does not move them.
  buttons_.Add(btnCanGet, [this] { OnGetClick(); });
  buttons_.Add(btnLock, [this] { OnLockClick(); });
}

void SignItemView::SetData(SignInfo* info) {
  signInfo = info;
  signGo->SetActive(true);
  Refresh();
}

void SignItemView::Refresh() {
  if (!signInfo) return;
  const SignState state = signInfo->signState;
  // The three controls test the same state against different values, so at most one of them is
  // visible.
  if (btnCanGet) btnCanGet->gameObject().SetActive(state == SignState::CanSign);
  if (btnLock) btnLock->gameObject().SetActive(state == SignState::SignLock);
  if (imgGet) imgGet->gameObject().SetActive(state == SignState::Signed);
  UiUtil::SetPlainText(txtReward, engine::ToText(signInfo->refSign->RewardNum));
  UiUtil::SetTextFormatArgs(txtDay, "Day {0}", signInfo->refSign->Day);
}

void SignItemView::ClearData() {
  // With no day bound, Refresh and OnGetClick return at once.
  signInfo = nullptr;
  signGo->SetActive(false);
}

void SignItemView::OnGetClick() {
  if (!signInfo) return;
  UiUtil::ShowRefusal(actions::Sign(signInfo->refSign->Day));
  // Drawn again whether or not the claim succeeded, since the state is read afresh from signInfo.
  Refresh();
}

}  // namespace bw
