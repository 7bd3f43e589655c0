/*
 * Draws one research entry into a recycled list cell and sends its button clicks on as actions.
 * SetData looks up the controls on the first call, rewrites the name, icon, description and
 * currency only when the row differs from the last one drawn, and leaves the level, cost and
 * button states to Refresh. Refresh also stores canUpgrade, which OnUpgradeClick consults instead
 * of asking the entry again.
 */
#include "ui/upgrade_view.h"

#include "actions/research_actions.h"
#include "core/util.h"
#include "economy/tool_mgr.h"
#include "economy/upgrade_info.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/ref_language.h"
#include "refdata/ref_upgrade.h"
#include "ui/panel_controls.h"
#include "ui/ui_util.h"

namespace bw {

void UpgradeView::InitCtrl(engine::GameObject* cell) {
  ItemGO = cell;
  Trans = &cell->transform();
  imgOver = Util::GetChildControl<engine::Image>(cell, "BG/over");
  imgIcon = Util::GetChildControl<engine::Image>(cell, "BG/icon");
  txtLv = Util::GetChildControl<engine::Text>(cell, "BG/txtLv");
  txtName = Util::GetChildControl<engine::Text>(cell, "BG/txtName");
  txtDesc = Util::GetChildControl<engine::Text>(cell, "BG/txtDesc");
  imgFill = Util::GetChildControl<engine::Image>(cell, "BG/fillBg/fill");
  txtFill = Util::GetChildControl<engine::Text>(cell, "BG/fillBg/Text");
  btnUpgrade = Util::GetChildControl<engine::Button>(cell, "BG/Btns/btnUpgrade");
  trBtnUnactive = Util::GetChildControl<engine::Transform>(cell, "BG/Btns/btnUpgrade/unactive");
  txtCost = Util::GetChildControl<engine::Text>(cell, "BG/Btns/btnUpgrade/txtCount");
  imgCurrency = Util::GetChildControl<engine::Image>(cell, "BG/Btns/btnUpgrade/imgIcon");
  imgLock = Util::GetChildControl<engine::Image>(cell, "unactive");
  btnFree = Util::GetChildControl<engine::Button>(cell, "BG/Btns/btnAds");
  txtFreeCount = Util::GetChildControl<engine::Text>(cell, "BG/Btns/btnAds/Text");
  buttons_.Add(btnUpgrade, [this] { OnUpgradeClick(); });
  buttons_.Add(btnFree, [this] { OnFreeClick(); });
  ShowControl(btnFree, false);
}

// The click handlers capture this view, so their bindings are cleared when it is destroyed.
void UpgradeView::OnDestroy() { buttons_.Clear(); }

void UpgradeView::SetData(engine::GameObject* cell, UpgradeInfo* info) {
  // ItemGO doubles as the set-up flag: InitCtrl runs once per view, so a reused cell does not bind
  // its buttons again.
  if (!ItemGO) InitCtrl(cell);
  upgradeInfo = info;
  // A null entry hides the cell but keeps curUpgradeID, so the same row coming back is redrawn
  // through Refresh alone.
  if (!info) return ClearData();
  const RefUpgrade& row = *info->refUpgrade;
  if (row.Index != curUpgradeID) {
    curUpgradeID = row.Index;
    UiUtil::SetText(txtName, row.Name);
    UiUtil::SetSprite(imgIcon, row.Icon, "UI");
    UiUtil::SetTextFormatArgs(txtDesc, row.Desc, info->GetProfitStr(1));
    UiUtil::SetSprite(imgCurrency, row.UpgradeType == UpgradeType::Common ? "star" : "diamond", "Icons");
  }
  Refresh();
  ItemGO->SetActive(true);
}

void UpgradeView::Refresh() {
  if (!upgradeInfo) return;
  const UpgradeInfo& info = *upgradeInfo;
  const int32_t lv = info.Lv();
  canUpgrade = info.CanUpgrade();
  UiUtil::SetTextFormatArgs(txtLv, "LV {0}", lv);
  isMax = info.GetLvProgress() >= 1.0f;
  ShowControl(imgOver, isMax);
  ShowControl(btnUpgrade, !isMax);
  if (imgFill) imgFill->SetFillAmount(info.GetLvProgress());
  // Level 0 leaves the bar's text empty instead of showing a bonus not yet earned.
  UiUtil::SetPlainText(txtFill, lv > 0 ? info.GetProfitStr(0) : std::string());
  UiUtil::SetPlainText(txtCost, ToolMgr::ACNum(info.GetCost(), false, 3));
  ShowControl(trBtnUnactive, !canUpgrade);
  ShowControl(imgLock, !info.IsUnLock());
  // Epic research is never given away: its ad button stays as set up, hidden.
  if (info.refUpgrade->UpgradeType != UpgradeType::Common) return;
  // With 3 free levels the button appears and 3 fills the label's {0}; with none it is hidden and
  // the label goes back to the fixed text.
  const int32_t free = info.CanFreeUpgradeCount();
  ShowControl(btnFree, free > 0);
  if (free > 0)
    UiUtil::SetTextFormatArgs(txtFreeCount, "level+{0}", free);
  else
    UiUtil::SetText(txtFreeCount, "level+1");
}

void UpgradeView::ClearData() {
  if (ItemGO) ItemGO->SetActive(false);
}

void UpgradeView::OnUpgradeClick() {
  if (canUpgrade && upgradeInfo) actions::BuyResearch(upgradeInfo->refUpgrade->Index);
}

void UpgradeView::OnFreeClick() {
  // No count is checked here; for common research Refresh shows the button only while there are
  // free levels.
  if (upgradeInfo) actions::FreeResearch(upgradeInfo->refUpgrade->Index);
}

}  // namespace bw
