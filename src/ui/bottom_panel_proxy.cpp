/*
 * Keeps the main screen's bottom panel in step with the game while it is open. The constructor
 * finds the controls once; OnOpen draws everything, then binds the buttons and subscribes to
 * messages, and OnClose undoes both. Each message leads to the smallest redraw that covers it,
 * from one badge up to the full Refresh. Clicks go out through the factory actions or open a
 * window by name.
 */
#include "ui/bottom_panel_proxy.h"

#include "actions/factory_actions.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/factory_info.h"
#include "economy/factory_mgr.h"
#include "economy/tool_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/fx/particle_system.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "features/achievement_mgr.h"
#include "features/mission_mgr.h"
#include "ui/panel_controls.h"
#include "ui/ui_util.h"

namespace bw {

BottomPanelProxy::BottomPanelProxy(engine::GameObject* go) : ItemGO(go) {
  Trans = go ? &go->transform() : nullptr;
  btnShop = Util::GetChildControl<engine::Button>(go, "btnShop");
  // The three mission paths share this node name, so a rename has to reach all of them and the
  // template.
  btnMission = Util::GetChildControl<engine::Button>(go, "btnMisson");
  missionTipTR = Util::GetChildControl<engine::Transform>(go, "btnMisson/tip");
  txtMissionTip = Util::GetChildControl<engine::Text>(go, "btnMisson/tip/Text");
  btnCollect = Util::GetChildControl<engine::Button>(go, "btnCollect");
  txtCoin = Util::GetChildControl<engine::Text>(go, "btnCollect/txtGold");
  psCoin = Util::GetChildControl<engine::ParticleSystem>(go, "btnCollect/FX_box_ui");
  btnNext = Util::GetChildControl<engine::Button>(go, "btnNext");
  btnPre = Util::GetChildControl<engine::Button>(go, "btnPre");
  btnUpgrade = Util::GetChildControl<engine::Button>(go, "btnUpgrade");
  researchTipTR = Util::GetChildControl<engine::Transform>(go, "btnUpgrade/tip");
  btnAchievement = Util::GetChildControl<engine::Button>(go, "btnAchievement");
  achTipTR = Util::GetChildControl<engine::Transform>(go, "btnAchievement/tip");
  txtAchTip = Util::GetChildControl<engine::Text>(go, "btnAchievement/tip/Text");
}

// The full redraw comes first because no message was heard while the panel was closed. OnClose
// must run before the next OnOpen: the bindings only append, so a second OnOpen would add a second
// listener to each button.
void BottomPanelProxy::OnOpen() {
  Refresh();
  buttons_.Add(btnPre, [this] { OnBtnPreClick(); });
  buttons_.Add(btnNext, [this] { OnBtnNextClick(); });
  buttons_.AddWindow(btnShop, "ShopWindow");
  buttons_.AddWindow(btnMission, "MissionWindow");
  buttons_.Add(btnCollect, [this] { OnBtnCollectClick(); });
  buttons_.AddWindow(btnUpgrade, "ResearchWindow");
  buttons_.AddWindow(btnAchievement, "AchievementWindow");
  subs_.Add<&BottomPanelProxy::OnWorldChange>(SendType::WorldChange, this);
  subs_.Add<&BottomPanelProxy::OnMissionTip>(SendType::MissionTip, this);
  subs_.Add<&BottomPanelProxy::OnFactoryChange>(SendType::FactoryChange, this);
  subs_.Add<&BottomPanelProxy::OnRefresh>(SendType::UnlockAllView, this);
  subs_.Add<&BottomPanelProxy::OnRefresh>(SendType::FloorUnlock, this);
  subs_.Add<&BottomPanelProxy::OnFactoryCoinChange>(SendType::FactoryCoinChange, this);
  subs_.Add<&BottomPanelProxy::OnAchievementChange>(SendType::AchievementCanComplete, this);
  subs_.Add<&BottomPanelProxy::OnAchievementChange>(SendType::AchievementProfitChange, this);
  subs_.Add<&BottomPanelProxy::OnStarChange>(SendType::StarChange, this);
}

void BottomPanelProxy::OnClose() {
  buttons_.Clear();
  subs_.Clear();
}

// Changes visibility only; listeners and subscriptions stay, so a hidden panel still follows its
// messages until OnClose.
void BottomPanelProxy::ShowBtn(bool show) { Util::SetExpandActive(ItemGO, show); }

void BottomPanelProxy::Refresh() {
  RefreshWorldBtn();
  RefreshMissionTip();
  RefreshFactoryCoin();
  RefreshAchievement();
  RefreshResearch();
}

void BottomPanelProxy::RefreshWorldBtn() {
  ShowControl(btnNext, FactoryMgr::Instance().IsShowNextWorld());
  ShowControl(btnPre, FactoryMgr::Instance().IsShowPreWorld());
}

// With no current factory the label keeps its last text.
void BottomPanelProxy::RefreshFactoryCoin() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  if (factory && txtCoin) txtCoin->SetText(ToolMgr::ACNum(factory->Coin(), false, 3));
}

// The number is written even at 0, when the badge is hidden, so no old count is left in it.
void BottomPanelProxy::RefreshMissionTip() {
  const int32_t count = MissionMgr::Instance().CompleteCount;
  ShowControl(missionTipTR, count > 0);
  UiUtil::SetPlainText(txtMissionTip, engine::ToText(count));
}

void BottomPanelProxy::RefreshAchievement() {
  const int32_t count = AchievementMgr::Instance().GetCanCompleteCount();
  ShowControl(achTipTR, count > 0);
  const std::string text = engine::ToText(count);
  // Writes the label only when the number differs: a message that leaves the count at 3 does not
  // touch the text.
  if (txtAchTip && txtAchTip->text() != text) txtAchTip->SetText(text);
}

// This badge carries no number, so 1 possible upgrade and 5 look the same.
void BottomPanelProxy::RefreshResearch() {
  ShowControl(researchTipTR, UpgradeMgr::Instance().GetCanUpgradeCount_Common() > 0);
}

// Only these two badges are redrawn here. The arrows, the coin text and the mission badge are
// covered by the full Refresh that FactoryChange, UnlockAllView and FloorUnlock trigger.
void BottomPanelProxy::OnWorldChange(Payload) {
  RefreshAchievement();
  RefreshResearch();
}

// Reached through OnFactoryChange, the message handler; it redraws this panel before asking for
// the top one.
void BottomPanelProxy::OnFactorChange() {
  Refresh();
  Send::SendMsg(SendType::ShowTopPanel);
}

void BottomPanelProxy::OnBtnPreClick() { actions::PreviousFactory(); }

void BottomPanelProxy::OnBtnNextClick() { actions::NextFactory(); }

void BottomPanelProxy::OnBtnCollectClick() {
  const FactoryInfo* factory = FactoryMgr::Instance().GetCurrentFactory();
  // Read before CollectCoin, because the pile may be empty afterwards. A pile of 0 plays no burst
  // even if the action succeeds, and a pile of 250 plays it only if the action does.
  const bool hadCoins = factory && factory->Coin() > 0.0;
  engine::Vector3 pile = btnCollect ? btnCollect->transform().position() : engine::Vector3::zero();
  if (actions::CollectCoin(pile).IsOk() && hadCoins && psCoin) psCoin->Play();
}

}  // namespace bw
