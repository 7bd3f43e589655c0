/*
 * Runs two research lists as tabs of one window, each wrapped in an UpgradePanelProxy that lives
 * as long as the window's controls. Opening picks the visible tab and fills both lists, and
 * closing empties them. Messages in between redraw the list whose currency changed, or both after
 * a research refresh.
 */
#include "ui/research_window.h"

#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"

namespace bw {

void ResearchWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
  common = std::make_unique<UpgradePanelProxy>(
      Util::GetChildControl<engine::GameObject>(go, "Root/BG/Common"), UpgradeType::Common,
      Util::GetChildControl<engine::Button>(go, "Root/BG/btnCommon"));
  epic = std::make_unique<UpgradePanelProxy>(Util::GetChildControl<engine::GameObject>(go, "Root/BG/Epic"),
                                             UpgradeType::Epic,
                                             Util::GetChildControl<engine::Button>(go, "Root/BG/btnEpic"));
}

void ResearchWindow::OnPreOpen() {
  ShowTabs();
  // Both lists are filled, the hidden one too, so changing tabs needs no more than ShowTabs.
  common->SetData();
  epic->SetData();
}

void ResearchWindow::OnClose() {
  BaseWindowWrapper<ResearchWindow>::OnClose();
  // The proxies themselves are kept and just lose their data; OnPreOpen fills the same objects
  // again.
  common->ClearData();
  epic->ClearData();
}

void ResearchWindow::InitMsg() {
  subs_.Add<&ResearchWindow::OnStarChange>(SendType::StarChange, this);
  subs_.Add<&ResearchWindow::OnDiamondChange>(SendType::DiamondChange, this);
  subs_.Add<&ResearchWindow::OnResearchRefresh>(SendType::ResearchRefresh, this);
  buttons_.Add(btnClose, [this] { CloseWindow(); });
}

void ResearchWindow::ClearMsg() {
  subs_.Clear();
  buttons_.Clear();
}

void ResearchWindow::ChangeUpgradeType(UpgradeType type) {
  // Choosing the current tab again does nothing. The choice is a member that closing leaves alone.
  if (type == upgradeType) return;
  upgradeType = type;
  ShowTabs();
}

// Both proxies receive the chosen type, since one has to appear and the other to hide.
void ResearchWindow::ShowTabs() {
  common->Show(upgradeType);
  epic->Show(upgradeType);
}

void ResearchWindow::OnResearchRefresh(Payload) {
  common->RefreshList();
  epic->RefreshList();
}

}  // namespace bw
