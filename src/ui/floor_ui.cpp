/*
 * Fills and operates the level-up panel of one floor. SetData attaches a pooled instance to the
 * floor view's anchor, and Refresh then copies level, income, cost and stars from FloorInfo into
 * the controls. OnUIClick and CloseUI flip isOpen, which also decides where the tutorial pointer
 * appears. Upgrades and resets are passed on to the actions and the reset window, so nothing here
 * changes the model directly. ClearData unbinds the panel and returns its node to the pool, which
 * the destructor does not do.
 */
#include "ui/floor_ui.h"

#include "actions/floor_actions.h"
#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/currency_mgr.h"
#include "economy/floor_info.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/guide_mgr.h"
#include "refdata/ref_floor.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/floor_view.h"
#include "ui/panel_controls.h"
#include "ui/reset_window.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

constexpr int32_t kMaxLevel = 25;
// The tutorial points at floor 1's level-up in this step; hint buttons show after the arm's step.
constexpr int32_t kFloorGuideStep = 4;
constexpr int32_t kArmGuideStep = 3;
constexpr float kFocusSize = 15.0f;

template <typename T>
T* Control(engine::GameObject* parent, std::string_view path) {
  return Util::GetChildControl<T>(parent, path);
}

}  // namespace

FloorUI::FloorUI(engine::GameObject* root) : ItemGO(root), Trans(&root->transform()) {
  // Found first, because the controls of the opened panel are looked up below it.
  RootGo = Control<engine::GameObject>(root, "BG/LevelUp/LevelUpBg");
  uiAni = Control<engine::Animator>(root, "BG/LevelUp");
  uiBtnAni = Control<engine::Animator>(root, "BG/HintBtn");
  btnUI = Control<engine::Button>(root, "BG/HintBtn");
  resetTipTran = Control<engine::Transform>(root, "BG/HintBtn/HintBtn2");
  guide = Control<engine::GameObject>(root, "BG/Guide");
  btnUpgrade = Control<engine::Button>(RootGo, "btnUpgrade");
  txtCost = Control<engine::Text>(RootGo, "btnUpgrade/Text");
  grayTran = Control<engine::Transform>(RootGo, "btnUpgrade/Not");
  maxTran = Control<engine::Transform>(RootGo, "btnUpgrade/Max");
  guide2 = Control<engine::GameObject>(RootGo, "btnUpgrade/Guide");
  psCoin = Control<engine::ParticleSystem>(RootGo, "btnUpgrade/FX_box_ui");
  btnReset = Control<engine::Button>(RootGo, "btnReset");
  txtLevel = Control<engine::Text>(RootGo, "txtLv");
  imgMedal = Control<engine::Image>(RootGo, "txtLv/IconMedal");
  imgFill = Control<engine::Image>(RootGo, "fillBg/fill");
  txtIncome = Control<engine::Text>(RootGo, "TextEfficiency");
  startsTR = Control<engine::Transform>(RootGo, "stars");
  // Child order matters: SetStar lights the stars from the front of this list.
  if (startsTR)
    for (engine::Transform* star : startsTR->children()) starList.push_back(star);

  buttons_.Add(btnReset, [this] { OnResetClick(); });
  buttons_.Add(btnUpgrade, [this] { OnUpgradeClick(); });
  buttons_.Add(btnUI, [this] { OnUIClick(); });
  subs_.Add<&FloorUI::OnGuide>(SendType::Guide, this);
}

FloorUI::~FloorUI() = default;

std::unique_ptr<UpgradePanel> FloorUI::Create(bw::FloorView& view) {
  engine::GameObject* go = ObjectPool::Instance().Get("Factory", "Level UP UI", false);
  if (!go) return nullptr;
  auto panel = std::make_unique<FloorUI>(go);
  panel->SetData(&view);
  return panel;
}

void FloorUI::SetData(bw::FloorView* view) {
  FloorView = view;
  FloorInfo = view ? view->FloorInfo : nullptr;
  // The world rotation is kept: the template faces the camera, whatever way the floor turns.
  if (view && view->floorUIPosTran) {
    // Keeping the world transform also keeps the old position, so the local position is zeroed
    // afterwards to bring the panel to the anchor.
    Trans->SetParent(view->floorUIPosTran, true);
    Trans->SetLocalPosition(engine::Vector3::zero());
  }
  if (!FloorInfo) {
    engine::Debug::LogError("FloorInfo is null!");
    return;
  }
  Refresh();
  OnGuide({});
  // Activated last, when the texts and buttons already hold this floor's values. Without a model
  // the method has returned before this.
  ItemGO->SetActive(true);
}

void FloorUI::Refresh() {
  if (!FloorInfo) return;
  const int32_t level = FloorInfo->Level();
  const bool max = level >= kMaxLevel;
  // A floor can be reset as many times as its Index: at the top level, floor 3 with two resets
  // still qualifies, with three it does not.
  const bool resettable = FloorInfo->PrestigeLv() < FloorInfo->Index && max;
  UiUtil::SetPlainText(txtIncome, ToolMgr::ACNum(FloorInfo->GetGain(), false, 3));
  UiUtil::SetTextFormatArgs(txtLevel, "Lv{0}", level);
  ShowLevelUpCost(txtCost, grayTran, maxTran, max, FloorInfo->CanUpgrade(), FloorInfo->GetUpgradeCost());
  ShowControl(resetTipTran, resettable);
  RefreshHintButton();
  SetStar();
  OnGuide({});
  if (imgFill) imgFill->SetFillAmount(FloorInfo->GetStepProgress());
  // The reset button takes the place of the level-up button. Once the resets are used up, the
  // level-up button stays visible at the top level.
  ShowControl(btnReset, resettable);
  ShowControl(btnUpgrade, !resettable);
  if (uiBtnAni) uiBtnAni->SetBool("Hint", !resettable);
  const int32_t resets = FloorInfo->PrestigeLv();
  ShowControl(imgMedal, resets > 0);
  // The sprite name carries the number of resets, so two resets show "ranking2". At zero the medal
  // is hidden and no sprite is looked up.
  if (resets > 0) UiUtil::SetSprite(imgMedal, "ranking" + engine::ToText(resets), "UI");
}

// Does not check FloorInfo; Refresh and OnGuide do so before calling it. Something to do means a
// reset that is due or an affordable level-up.
void FloorUI::RefreshHintButton() {
  bool something = (FloorInfo->PrestigeLv() < FloorInfo->Index && FloorInfo->Level() >= kMaxLevel) ||
                   FloorInfo->CanUpgrade();
  ShowControl(btnUI, something && GuideMgr::Instance().GuideID() > kArmGuideStep);
}

void FloorUI::SetStar() {
  if (!FloorInfo) return;
  const int32_t level = FloorInfo->Level();
  // Levels 1 to 4 light one star, and levels 5, 10 and 15 add one each. From 16 to 24 the division
  // gives 0, so it stays at four until level 25 lights the fifth.
  int32_t lit = level >= kMaxLevel ? 5 : level > 15 ? (level - 15) / 10 + 4 : level / 5 + 1;
  for (size_t i = 0; i < starList.size(); ++i) ShowControl(starList[i], static_cast<int32_t>(i) + 1 <= lit);
}

void FloorUI::OnGuide(Payload) {
  if (!FloorInfo) return;
  GuideMgr& guideMgr = GuideMgr::Instance();
  if (guideMgr.IsFinishGuide) {
    ShowControl(guide, false);
    ShowControl(guide2, false);
  } else {
    // The pointer needs three things at once: enough gold for the level-up, the right guide step,
    // and floor 1.
    bool pointed = CurrencyMgr::Instance().Gold() >= FloorInfo->GetUpgradeCost() &&
                   guideMgr.GuideID() == kFloorGuideStep && FloorInfo->Index == 1;
    // This pointer leads to the hint button, so it goes once the panel is open; guide2 sits on the
    // level-up button itself.
    ShowControl(guide, pointed && !isOpen);
    ShowControl(guide2, pointed);
  }
  RefreshHintButton();
}

void FloorUI::OnUIClick() {
  if (isOpen) {
    CloseUI();
  } else {
    // Every other floor's panel and the arm's close first.
    Send::SendMsg(SendType::CloseUpgradeUI);
    if (uiAni) uiAni->Play("tipWindow", 0, 0.0f);
    isOpen = true;
    Send::SendMsg(SendType::CameraFocus, {Trans->position(), kFocusSize});
  }
  // Runs after the toggle, since the pointer depends on the new isOpen.
  OnGuide({});
}

void FloorUI::CloseUI() {
  // A closed panel must do nothing here, or each close request would replay the animation and call
  // CheckRecover again.
  if (!isOpen) return;
  if (uiAni) uiAni->Play("tipWindowOver", 0, 0.0f);
  // Cleared before CheckRecover, so that IsOpen already answers false while it runs.
  isOpen = false;
  if (bw::FactoryView* view = FactoryViewMgr::Instance().currentFactoryView) view->CheckRecover();
}

void FloorUI::OnUpgradeClick() {
  // Checked again at the click, as the gold may have changed since the button was last drawn.
  if (!FloorInfo || !FloorInfo->CanUpgrade()) return;
  // The action plays the floor view's level-up; the messages it sends refresh this panel.
  if (actions::UpgradeFloor(FloorInfo->RefFloor->FloorID).IsOk() && psCoin) psCoin->Play();
}

// Until the reset window is in the game, the button asks for the reset's rewarded ad itself.
void FloorUI::OnResetClick() {
  if (FloorInfo) ResetWindow::OpenWin(*FloorInfo);
}

void FloorUI::ClearData() {
  if (cleared_) return;
  cleared_ = true;
  // With the model gone, a late Refresh, OnGuide or click returns early and does not touch a
  // recycled panel.
  FloorView = nullptr;
  FloorInfo = nullptr;
  isOpen = false;
  buttons_.Clear();
  subs_.Clear();
  ObjectPool::Instance().Recycle(ItemGO, false, true);
}

}  // namespace bw
