/*
 * Holds one gift tip's chest from the moment it is offered until the window closes. OpenWindow
 * checks the tip, stores it with the factory id and a reward read once, then asks the window
 * manager to open, and the pre-open step fills the controls from those fields. Selling hands on
 * the stored reward and closes through a callback; the pre-close step recycles the chest, sold or
 * not.
 */
#include "ui/gold_item_window.h"

#include "actions/tip_actions.h"
#include "core/util.h"
#include "economy/tool_mgr.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/tip_gift_info.h"
#include "refdata/ref_map.h"
#include "ui/ui_util.h"

namespace bw {

void GoldItemWindow::OpenWindow(TipInfo* tip, int32_t id) {
  TipGiftInfo* gift = TipGiftInfo::From(tip);
  if (!gift) {
    engine::Debug::LogError("tipGiftInfo cant be null");
    return;
  }
  // A chest still held goes back to its family, which counts it as shown.
  if (tipGiftInfo && tipGiftInfo != gift) tipGiftInfo->Recycle();
  tipGiftInfo = gift;
  factoryID = id;
  reward = gift->GetRewardCount();
  // Comes last because OnPreOpen runs Refresh, which reads the fields set above.
  WindowMgr::Instance().OpenWindow<GoldItemWindow>();
}

void GoldItemWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  btnSell = Util::GetChildControl<engine::Button>(go, "Root/btnOK");
  txtTitle = Util::GetChildControl<engine::Text>(go, "Root/title/txtTitle");
  txtDesc = Util::GetChildControl<engine::Text>(go, "Root/txtTip");
  txtCount = Util::GetChildControl<engine::Text>(go, "Root/txtCount");
  imgIcon = Util::GetChildControl<engine::Image>(go, "Root/iconGold");
}

void GoldItemWindow::InitMsg() {
  buttons_.Add(btnSell, [this] { OnSellClick(); });
}

void GoldItemWindow::OnPreClose() {
  if (tipGiftInfo) tipGiftInfo->Recycle();
  // Nulled so that the next OpenWindow does not recycle the same chest again.
  tipGiftInfo = nullptr;
}

void GoldItemWindow::Refresh() {
  // An unknown factory id leaves the description and icon as they were; the price is still
  // written.
  if (tipGiftInfo && RefMap::cacheMap.Contains(factoryID)) {
    UiUtil::SetText(txtDesc, "Great, we got a treasure chest. You can get a lot of money by selling it!");
    UiUtil::SetSprite(imgIcon, tipGiftInfo->GetIconStr(false, factoryID), "UI");
  }
  UiUtil::SetPlainText(txtCount, ToolMgr::ACNum(reward, false, 3));
}

void GoldItemWindow::OnSellClick() {
  actions::SellGoldItem(reward, transform().position(), [this] { CloseWindow(); });
}

}  // namespace bw
