/*
 * Drives the level-up panel of one robotic arm, from its hint button to the purchase. Create
 * builds it on the view's UI node and SetData ties it to the arm's model, after which Refresh
 * redraws the level, rate and cost. OnUIClick and CloseUI keep isOpen, the animation and the
 * camera in step, and OnGuide places the tutorial pointers from the same flag. ClearData ends the
 * panel's use by dropping handlers, subscriptions and model.
 */
#include "ui/robotic_ui.h"

#include "actions/factory_actions.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/currency_mgr.h"
#include "economy/robotic_info.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "features/guide_mgr.h"
#include "scene/robotic_view.h"
#include "ui/panel_controls.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

// Shared by OnGuide, which shows the pointers at this step, and OnUpgradeClick, which closes the
// panel when the step's level is bought.
constexpr int32_t kArmGuideStep = 3;
constexpr float kFocusSize = 15.0f;
// The camera centres a little beside the panel, over the arm.
constexpr engine::Vector3 kFocusOffset{1.0f, 0.0f, 0.0f};

// A missing node counts as not shown, so a template without pointers cannot hold the panel open.
bool Shown(const engine::GameObject* go) { return go && go->activeSelf(); }

}  // namespace

RoboticUI::RoboticUI(engine::GameObject* root, engine::GameObject*)
    : ItemGO(root), Trans(&root->transform()) {
  // This node comes first because the purchase button and the texts are looked up below it.
  RootGo = Util::GetChildControl<engine::GameObject>(root, "BG/LevelUp/LevelUpBg");
  uiAni = Util::GetChildControl<engine::Animator>(root, "BG/LevelUp");
  guide = Util::GetChildControl<engine::GameObject>(root, "BG/Guide");
  btnUI = Util::GetChildControl<engine::Button>(root, "BG/HintBtn");
  btnUpgrade = Util::GetChildControl<engine::Button>(RootGo, "Buy");
  txtCost = Util::GetChildControl<engine::Text>(RootGo, "Buy/Text");
  grayTran = Util::GetChildControl<engine::Transform>(RootGo, "Buy/Not");
  maxTran = Util::GetChildControl<engine::Transform>(RootGo, "Buy/Max");
  guide2 = Util::GetChildControl<engine::GameObject>(RootGo, "Buy/Guide");
  txtLevel = Util::GetChildControl<engine::Text>(RootGo, "TextLV");
  txtInfo = Util::GetChildControl<engine::Text>(RootGo, "txtInfo");
  // The arm's template has no coin effect; every use checks.
  psCoin = Util::GetChildControl<engine::ParticleSystem>(RootGo, "btnUpgrade/FX_box_ui");

  // The handlers and the guide subscription hold this object from construction on, before any
  // model is set, which is why they check RoboticInfo.
  buttons_.Add(btnUpgrade, [this] { OnUpgradeClick(); });
  buttons_.Add(btnUI, [this] { OnUIClick(); });
  subs_.Add<&RoboticUI::OnGuide>(SendType::Guide, this);
}

RoboticUI::~RoboticUI() = default;

std::unique_ptr<UpgradePanel> RoboticUI::Create(bw::RoboticView& view) {
  if (!view.UIGo) return nullptr;
  auto panel = std::make_unique<RoboticUI>(view.UIGo, view.InfoUIGo);
  panel->SetData(&view);
  return panel;
}

void RoboticUI::SetData(bw::RoboticView* view) {
  RoboticView = view;
  RoboticInfo = view ? view->RoboticInfo : nullptr;
  if (uiAni) uiAni->Rebind();
  // Without a model the node is left as it is and not activated.
  if (!RoboticInfo) {
    engine::Debug::LogError("FloorInfo is null!");
    return;
  }
  Refresh();
  OnGuide({});
  ItemGO->SetActive(true);
}

void RoboticUI::Refresh() {
  if (!RoboticInfo) return;
  // The member RoboticInfo hides the class of the same name here, so the constant needs the bw::
  // prefix.
  const bool max = RoboticInfo->Level() >= bw::RoboticInfo::MaxLevel;
  UiUtil::SetTextFormatArgs(txtLevel, "Lv{0}", RoboticInfo->Level());
  UiUtil::SetPlainText(txtInfo, RoboticInfo->SecProduction());
  ShowLevelUpCost(txtCost, grayTran, maxTran, max, RoboticInfo->CanUpgrade(), RoboticInfo->GetUpgradeCost());
  // The hint button, which opens the panel, is offered just while a level can be bought.
  ShowControl(btnUI, RoboticInfo->CanUpgrade());
  OnGuide({});
}

// The pointers need the tutorial to be at the arm's step and enough gold for the next level. With
// a cost of 100, 99 gold shows neither; 100 gold turns on the Buy pointer, and the hint pointer as
// well while the panel is closed.
void RoboticUI::OnGuide(Payload) {
  if (!RoboticInfo) return;
  GuideMgr& guideMgr = GuideMgr::Instance();
  if (guideMgr.IsFinishGuide) {
    ShowControl(guide, false);
    return;
  }
  bool pointed =
      CurrencyMgr::Instance().Gold() >= RoboticInfo->GetUpgradeCost() && guideMgr.GuideID() == kArmGuideStep;
  ShowControl(guide, pointed && !isOpen);
  ShowControl(guide2, pointed);
}

void RoboticUI::OnUpgradeClick() {
  if (!RoboticInfo || !RoboticInfo->CanUpgrade()) return;
  // The step is read before the purchase, because the action reports the level-up to the tutorial
  // and may move it on.
  const int32_t step = GuideMgr::Instance().GuideID();
  // The action plays the arm view's level-up.
  if (!actions::UpgradeArm(RoboticInfo->FactoryID).IsOk()) return;
  // The panel is closed before Refresh, whose OnGuide call reads isOpen.
  if (step == kArmGuideStep) FinishGuide();
  if (psCoin) psCoin->Play();
  Refresh();
}

// Closes without going through CloseUI, which would return early if a pointer were still active at
// this moment.
void RoboticUI::FinishGuide() {
  if (uiAni) uiAni->Play("tipWindowOver", 0, 0.0f);
  isOpen = false;
}

void RoboticUI::OnUIClick() {
  if (isOpen) {
    CloseUI();
  } else {
    // Every floor panel closes first.
    Send::SendMsg(SendType::CloseUpgradeUI);
    if (uiAni) uiAni->Play("tipWindow", 0, 0.0f);
    isOpen = true;
    Send::SendMsg(SendType::CameraFocus, {Trans->position() + kFocusOffset, kFocusSize});
  }
  // The hint pointer depends on isOpen, so it is placed again after either change.
  OnGuide({});
}

void RoboticUI::CloseUI() {
  // The tutorial's pointers hold the panel open until the arm is levelled; the
  // one on the hint button shows only while closed, the one on Buy while open.
  if (!isOpen || Shown(guide) || Shown(guide2)) return;
  if (uiAni) uiAni->Play("tipWindowOver", 0, 0.0f);
  isOpen = false;
  Send::SendMsg(SendType::RecoverCameraSize);
}

// The flag makes repeated calls harmless. With the model null, Refresh, OnGuide and OnUpgradeClick
// return early if they are still called.
void RoboticUI::ClearData() {
  if (cleared_) return;
  cleared_ = true;
  buttons_.Clear();
  RoboticView = nullptr;
  RoboticInfo = nullptr;
  isOpen = false;
  ItemGO->SetActive(false);
  subs_.Clear();
}

}  // namespace bw
