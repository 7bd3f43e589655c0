#include "ui/tip_btn_view.h"

#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "features/tip_gift_info.h"
#include "ui/gold_item_window.h"
#include "ui/tip_gift_window.h"
#include "ui/tip_guide_window.h"
#include "ui/tip_panel_proxy.h"
#include "ui/ui_util.h"

namespace bw {

TipBtnView::TipBtnView(engine::GameObject* node, TipPanelProxy* panel) : go(node), tipPanel(panel) {
  btnTip = Util::GetChildControl<engine::Button>(go, "BtnTip");
  imgIcon = Util::GetChildControl<engine::Image>(go, "BtnTip/Image");
  buttons_.Add(btnTip, [this] { OnClick(); });
}

void TipBtnView::Show(TipInfo* tip) {
  tipInfo = tip;
  isShow = true;
  factoryID = 1;
  const std::string icon = tip->GetIconStr(true, factoryID);
  if (icon != iconName_) {
    UiUtil::SetSprite(imgIcon, icon, "UI");
    iconName_ = icon;
  }
  if (!go) return;
  go->transform().SetAsLastSibling();
  go->SetActive(true);
}

// A gift that opens no window (a kind without one, or a window that cannot be
// made) goes straight back to its family: it would otherwise count as shown
// for ever and the gifts would stop.
void TipBtnView::OnClick() {
  TipInfo* tip = tipInfo;
  if (!tip) return;
  if (const TipGiftInfo* gift = TipGiftInfo::From(tip)) {
    const TipGiftType kind = gift->refTipGift->TipGiftType;
    TipGiftWindow* cash = kind == TipGiftType::Cash ? TipGiftWindow::Instance() : nullptr;
    GoldItemWindow* chest = kind == TipGiftType::GoldProduct ? GoldItemWindow::Instance() : nullptr;
    if (cash)
      cash->OpenWindow(tip);
    else if (chest)
      chest->OpenWindow(tip, factoryID);
    else
      tip->Recycle();
  } else if (TipGuideWindow* hint = TipGuideWindow::Instance()) {
    hint->SetData(tip);
    WindowMgr::Instance().OpenWindow<TipGuideWindow>();
    tip->Click();
  } else {
    tip->Recycle();
  }
  tipInfo = nullptr;
  isShow = false;
  tipPanel->RefreshHeight();
  if (go) go->SetActive(false);
}

}  // namespace bw
