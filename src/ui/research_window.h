// The research shop: common research of the current factory, paid in stars,
// and epic research of every factory, paid in diamonds, one tab each. It
// reopens on the tab last shown.
#pragma once

#include <memory>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "refdata/upgrade_type.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"
#include "ui/upgrade_panel_proxy.h"

namespace bw::engine {
class Button;
}

namespace bw {

class ResearchWindow : public BaseWindowWrapper<ResearchWindow> {
 public:
  engine::Button* btnClose = nullptr;
  std::unique_ptr<UpgradePanelProxy> common;
  std::unique_ptr<UpgradePanelProxy> epic;
  UpgradeType upgradeType = UpgradeType::Common;

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;
  void ChangeUpgradeType(UpgradeType type);

 private:
  void ShowTabs();
  void OnStarChange(Payload) { common->RefreshList(); }
  void OnDiamondChange(Payload) { epic->RefreshList(); }
  void OnResearchRefresh(Payload);

  MsgSubscriptions subs_;
  ButtonBindings buttons_;
};

}  // namespace bw
