/*
 * Drives the panel that sells a factory's next floor. Create takes a pooled instance, SetData ties
 * it to a view, and RefreshUI then chooses between the plain unlock button and the timer group, in
 * which RefreshUnlock picks the permit or the countdown. IsCanRefresh stores the floor to build in
 * FloorInfo, which the price, button and click code reads, so it has to run before them. Guide
 * messages hide and show the whole panel. ClearData must end its use, since the destructor does
 * not return the instance to the pool.
 */
#include "ui/factory_ui.h"

#include "actions/floor_actions.h"
#include "core/object_pool.h"
#include "core/util.h"
#include "economy/factory_info.h"
#include "economy/floor_info.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/scene/game_object.h"
#include "engine/time/date_time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "features/guide_mgr.h"
#include "refdata/ref_floor.h"
#include "scene/factory_view.h"
#include "scene/floor_view.h"
#include "ui/panel_controls.h"
#include "ui/ui_util.h"

namespace bw {

namespace {

// Fewer open floors than this: the timer floats over the second belt section, else over the third.
constexpr int32_t kThirdSectionCount = 5;
constexpr float kTimeLockHeight = 3.0f;

// A null parent gives null, so a lookup below a node that was not found ends in null as well.
engine::Transform* Node(engine::Transform* parent, std::string_view path) {
  return parent ? parent->Find(path) : nullptr;
}

template <typename T>
T* Control(engine::Transform* parent, std::string_view path) {
  engine::Transform* node = Node(parent, path);
  return node ? node->gameObject().GetComponent<T>() : nullptr;
}

// A floor whose build timer is running still counts as unbuilt; a null floor does not.
bool StillToBuild(const FloorInfo* floor) {
  return floor && (floor->State == FloorState::Lock || floor->State == FloorState::WaitCutDown);
}

}  // namespace

FactoryUI::FactoryUI(engine::GameObject* root) : ItemGO(root), Trans(&root->transform()) {
  Lock = Trans->Find("Lock");
  btnUnlock = Util::GetChildControl<engine::Button>(root, "Lock/btnUpgrade");
  if (btnUnlock) scaleAni_1 = btnUnlock->gameObject().GetComponent<engine::Animator>();
  txtCost = Util::GetChildControl<engine::Text>(root, "Lock/btnUpgrade/Text");
  unlockGrayTran = Trans->Find("Lock/btnUpgrade/Bg2");
  guideTran = Trans->Find("Lock/btnUpgrade/Guide");
  TimeLock = Trans->Find("TimeLock");
  BuildingPermit = Trans->Find("TimeLock/BuildingPermit");
  // BuildingPermit and BuildingPermitPending may be null here, so their children go through the
  // helpers that accept a null parent.
  btnBuilding = Control<engine::Button>(BuildingPermit, "btnUpgrade");
  if (btnBuilding) scaleAni_2 = btnBuilding->gameObject().GetComponent<engine::Animator>();
  txtBuildingCost = Control<engine::Text>(BuildingPermit, "btnUpgrade/Text");
  buildingGrayTran = Node(BuildingPermit, "btnUpgrade/Bg2");
  BuildingPermitPending = Trans->Find("TimeLock/BuildingPermitPending");
  txtTime = Control<engine::Text>(BuildingPermitPending, "TextTime");
  // The node names cross: "btnDiamond" pays diamonds, "btnSkip" plays an ad.
  btnSkip = Control<engine::Button>(BuildingPermitPending, "btnDiamond");
  txtSkipCost = Control<engine::Text>(BuildingPermitPending, "btnDiamond/Text");
  btnAD = Control<engine::Button>(BuildingPermitPending, "btnSkip");

  buttons_.Add(btnUnlock, [this] { OnUnlockClick(); });
  buttons_.Add(btnBuilding, [this] { OnBuildingUnlockClick(); });
  buttons_.Add(btnAD, [this] { OnADClick(); });
  buttons_.Add(btnSkip, [this] { OnSkipClick(); });
  subs_.Add<&FactoryUI::OnGuide>(SendType::Guide, this);
}

FactoryUI::~FactoryUI() = default;

std::unique_ptr<FactoryPanel> FactoryUI::Create(bw::FactoryView& view) {
  engine::GameObject* go = ObjectPool::Instance().Get("Factory", "FactoryUI", false);
  if (!go) return nullptr;
  auto panel = std::make_unique<FactoryUI>(go);
  panel->SetData(&view);
  return panel;
}

void FactoryUI::SetData(bw::FactoryView* view) {
  FactoryView = view;
  FactoryInfo = view ? view->FactoryInfo : nullptr;
  // Activated before OnGuide, which then finds the panel already shown and leaves the one full
  // refresh to the call below.
  ItemGO->SetActive(true);
  InitConstruction();
  OnGuide({});
  RefreshUI();
}

void FactoryUI::InitConstruction() {
  sites.clear();
  // Sites are taken in child order: RefreshConstruction uses the first two by index.
  if (FactoryView && FactoryView->constructionSiteGo)
    for (engine::Transform* child : FactoryView->constructionSiteGo->transform().children())
      sites.push_back(&child->gameObject());
  RefreshConstruction();
}

// More than a test: it reads the floor to build anew into FloorInfo, so a floor opened since the
// last refresh is replaced by its successor, or by null when none is left.
bool FactoryUI::IsCanRefresh() {
  if (!FactoryInfo) {
    engine::Debug::LogError("FactoryInfo is null!");
    return false;
  }
  FloorInfo = FactoryInfo->GetLastFloor(false);
  return FloorInfo != nullptr;
}

// Needs a non-null FloorInfo; both callers reach it after IsCanRefresh has succeeded.
void FactoryUI::SetCostText(engine::Text* text) const {
  double cost = FloorInfo->GetUnlockCost();
  if (cost <= 0.0)
    UiUtil::SetText(text, "Free");
  else
    UiUtil::SetPlainText(text, ToolMgr::ACNum(cost, false, 3));
}

// Hides the panel when no floor is left, but does not show it again: that is up to SetData and
// OnGuide.
void FactoryUI::RefreshUI() {
  if (!IsCanRefresh()) {
    ItemGO->SetActive(false);
    return;
  }
  if (FactoryView) {
    if (bw::FloorView* floor = FactoryView->GetFloorViewWithID(FloorInfo->Index);
        floor && floor->uiPosTran && Lock)
      Lock->SetPosition(floor->uiPosTran->position());
    // An index from zero: four floors give 1, five give 2. If the belt has too few sections, the
    // timer stays where it is.
    size_t segment = FactoryInfo->Count() < kThirdSectionCount ? 1 : 2;
    if (TimeLock && segment < FactoryView->ConveyorList.size())
      TimeLock->SetPosition(FactoryView->ConveyorList[segment]->position() +
                            engine::Vector3::up() * kTimeLockHeight);
  }
  // The timer group serves a running build and a locked floor that takes time to build; any other
  // floor gets the plain button.
  bool timer = false;
  if (FloorInfo->State == FloorState::WaitCutDown) {
    RefreshUnlock();
    timer = true;
  } else {
    SetCostText(txtCost);
    if (FloorInfo->State == FloorState::Lock && FloorInfo->TotalUnlockTime > 0.0f) {
      RefreshUnlock();
      timer = true;
    }
  }
  ShowControl(Lock, !timer);
  ShowControl(TimeLock, timer);
  RefreshButton();
  RefreshConstruction();
}

void FactoryUI::RefreshUnlock() {
  // Reads the floor again, because this can be called on its own, without RefreshUI before it. A
  // hidden panel is skipped and catches up in OnGuide.
  if (!ItemGO->activeSelf() || !IsCanRefresh()) return;
  bool waiting = FloorInfo->State == FloorState::WaitCutDown;
  ShowControl(BuildingPermit, !waiting);
  ShowControl(BuildingPermitPending, waiting);
  RefreshConstruction();
  if (waiting)
    RefreshWaitCutDown();
  else
    SetCostText(txtBuildingCost);
}

void FactoryUI::RefreshWaitCutDown() {
  float left = 1.0f - FloorInfo->GetUnlockTimeProgress();
  // Whole milliseconds, so float noise (3569.9998 s) does not show a second less.
  double millis =
      engine::RoundHalfEven(static_cast<double>(left * FloorInfo->TotalUnlockTime * 60.0f) * 1000.0);
  auto micros = static_cast<int64_t>(millis) * (engine::TimeSpan::MicrosPerSecond / 1000);
  UiUtil::SetPlainText(txtTime, engine::TimeSpan(micros).ToTotalHoursText());
  // Started minutes are dropped before pricing: 5 minutes left cost 5 * 5 + 5 = 30, 9.5 minutes
  // cost 50, and the last minute still costs 5.
  int32_t minutes = engine::ToInt32Trunc(left * FloorInfo->TotalUnlockTime);
  UiUtil::SetPlainText(txtSkipCost, ToolMgr::ACNum(5.0 * minutes + 5.0, false, 3));
}

// Sets the covers and pulses of both unlock buttons, whichever is visible. Without a floor they
// count as not affordable.
void FactoryUI::RefreshButton() {
  bool affordable = FloorInfo && FloorInfo->CanUnlock();
  ShowControl(unlockGrayTran, !affordable);
  ShowControl(buildingGrayTran, !affordable);
  if (scaleAni_1) scaleAni_1->SetEnabled(affordable);
  if (scaleAni_2) scaleAni_2->SetEnabled(affordable);
}

void FactoryUI::RefreshConstruction() {
  if (sites.size() < 2) {
    engine::Debug::LogError("缺失组件");
    return;
  }
  if (!FactoryInfo) return;
  int32_t id = FactoryInfo->FactoryID;
  // Floor ids run in tens per factory: factory 1 checks floors 4 and 7, factory 2 floors 14 and
  // 17. The second site waits until the first is done, so the two are not shown together.
  bool first = StillToBuild(FactoryInfo->GetFloorInfoFromID(id * 10 - 6));
  sites[0]->SetActive(first);
  sites[1]->SetActive(!first && StillToBuild(FactoryInfo->GetFloorInfoFromID(id * 10 - 3)));
}

// Acts on the floor the last refresh stored and does not look for a newer one.
void FactoryUI::TryUnlock() {
  if (!FactoryInfo || !FloorInfo) return;
  UiUtil::ShowRefusal(actions::UnlockFloor(FloorInfo->RefFloor->FloorID));
}

void FactoryUI::OnUnlockClick() { TryUnlock(); }

void FactoryUI::OnBuildingUnlockClick() { TryUnlock(); }

void FactoryUI::OnSkipClick() {
  if (!FloorInfo) return;
  UiUtil::ShowRefusal(actions::SkipBuildByDiamonds(FloorInfo->RefFloor->FloorID));
}

// With no ad ready the ad service shows its own "No Ad Ready!".
void FactoryUI::OnADClick() {
  if (FloorInfo) actions::SkipBuildByAd(FloorInfo->RefFloor->FloorID);
}

void FactoryUI::OnGuide(Payload) {
  GuideMgr& guideMgr = GuideMgr::Instance();
  ShowControl(guideTran, guideMgr.GuideID() == 0);
  bool wasShown = ItemGO->activeSelf();
  // Shown at guide step 0 and after the guide is finished, hidden in the steps between.
  // IsCanRefresh stands first so that FloorInfo is renewed on every guide message.
  bool shown = IsCanRefresh() && (guideMgr.GuideID() == 0 || guideMgr.IsFinishGuide);
  ItemGO->SetActive(shown);
  // Hidden, the panel skipped the timer's refreshes.
  if (shown && !wasShown && FactoryView) RefreshUI();
}

// May be called repeatedly: the flag keeps the instance from being recycled twice. Buttons and
// messages are unbound first, because their handlers point to this object while the pooled node
// lives on.
void FactoryUI::ClearData() {
  if (cleared_) return;
  cleared_ = true;
  buttons_.Clear();
  subs_.Clear();
  ObjectPool::Instance().Recycle(ItemGO, false, true);
}

}  // namespace bw
