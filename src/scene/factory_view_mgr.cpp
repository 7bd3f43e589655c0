/*
 * Keeps the factory views registered by factory ID, builds them around pooled scene objects and
 * turns game messages into calls on them. CreateView builds or rebinds a view; InitFactory and
 * NextFactor call it and then point currentFactoryView at the result, a bare pointer into the
 * registry that owns the views. Messages about what is on screen go through ShownView, which
 * filters out a cleared view, while profit, per-frame and panel-closing calls walk the whole
 * registry.
 */
#include "scene/factory_view_mgr.h"

#include <string>

#include "core/object_pool.h"
#include "core/send.h"
#include "economy/factory_info.h"
#include "economy/factory_mgr.h"
#include "economy/floor_info.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/text/number_text.h"
#include "refdata/ref_map.h"
#include "scene/box_line_view.h"
#include "scene/camera_view_mgr.h"
#include "scene/factory_view.h"
#include "scene/floor_view.h"
#include "scene/robotic_view.h"
#include "scene/scene_hooks.h"

namespace bw {

namespace {

// Asked of the pool when the reference data holds no map for the factory.
constexpr const char* kDefaultTemplate = "Factory_1_1";

}  // namespace

FactoryViewMgr::FactoryViewMgr() = default;
FactoryViewMgr::~FactoryViewMgr() = default;

// The first view is built before the handlers are subscribed, so on a first Init a message sent
// during the build does not reach them.
void FactoryViewMgr::Init() {
  InitFactory();
  InitMsg();
}

// Handlers go first, so no message arrives while the views are being destroyed. Resetting
// lastFactoryInfo matters as much as emptying the registry: with the old model still remembered,
// CreateView would return null for the same factory after the next Init and build nothing.
void FactoryViewMgr::Clear() {
  ClearMsg();
  currentFactoryView = nullptr;
  lastFactoryInfo = nullptr;
  factoryViewDic.clear();
}

void FactoryViewMgr::InitFactory() {
  FactoryMgr& factories = FactoryMgr::Instance();
  FactoryInfo* info = factories.GetFactoryInfoFromID(factories.CurFactoryID());
  if (!info) return;
  // A null result means the model is unchanged or the pool gave no object, and the current pointer
  // then stays as it was.
  if (FactoryView* view = CreateView(info, factories.CurFactoryID(), false, false, nullptr))
    currentFactoryView = view;
}

void FactoryViewMgr::InitMsg() {
  subs_.Add<&FactoryViewMgr::OnHidePortal>(SendType::HidePortal, this);
  subs_.Add<&FactoryViewMgr::OnPreFactory>(SendType::PreFactory, this);
  subs_.Add<&FactoryViewMgr::OnWorldChange>(SendType::WorldChange, this);
  subs_.Add<&FactoryViewMgr::OnNextFactory>(SendType::NextFactory, this);
  subs_.Add<&FactoryViewMgr::OnFactoryChange>(SendType::FactoryChange, this);
  subs_.Add<&FactoryViewMgr::OnRefreshProfit>(SendType::CEOUpgrade, this);
  subs_.Add<&FactoryViewMgr::OnRefreshUI>(SendType::RefreshFloorView, this);
  subs_.Add<&FactoryViewMgr::OnUnlockFloorSuccess>(SendType::UnlockFloorSuccess, this);
  subs_.Add<&FactoryViewMgr::OnFloorUpgrade>(SendType::FloorUpgrade, this);
  subs_.Add<&FactoryViewMgr::OnRefreshUI>(SendType::GoldChange, this);
  subs_.Add<&FactoryViewMgr::OnRefreshUI>(SendType::DiamondChange, this);
  subs_.Add<&FactoryViewMgr::OnCloseUpgradeUI>(SendType::CloseUpgradeUI, this);
  subs_.Add<&FactoryViewMgr::OnRefreshProfit>(SendType::ResearchRefresh, this);
  subs_.Add<&FactoryViewMgr::OnRefreshProfit>(SendType::AchievementProfitChange, this);
  subs_.Add<&FactoryViewMgr::OnCheckUnlockTimeChange>(SendType::CheckUnlockTimeChange, this);
  subs_.Add<&FactoryViewMgr::OnProcessingProduct>(SendType::ProcessingProduct, this);
}

void FactoryViewMgr::ClearMsg() { subs_.Clear(); }

// The view is keyed by the model's own FactoryID; the ID argument is unused. A model is recognised
// by its address, so asking twice in a row for the same one stops at the first check.
FactoryView* FactoryViewMgr::CreateView(FactoryInfo* factoryInfo, int32_t, bool isShowAnim, bool isRight,
                                        const std::function<void()>& action) {
  if (!factoryInfo || factoryInfo == lastFactoryInfo) return nullptr;
  lastFactoryInfo = factoryInfo;
  auto registered = factoryViewDic.find(factoryInfo->FactoryID);
  // Three cases follow: an unknown factory gets a new view, a registered view in use is bound
  // again by SetData, and a registered but cleared one is replaced.
  FactoryView* view = registered == factoryViewDic.end() ? nullptr : registered->second.get();
  // A cleared view gave its scene object back to the pool: it is rebuilt around
  // a fresh one rather than bound again half-released.
  if (!view || !view->IsInUse()) {
    const RefMap* map = FactoryMgr::Instance().GetMapFromID(factoryInfo->FactoryID);
    std::string name = map ? map->MapName : kDefaultTemplate;
    engine::GameObject* go = ObjectPool::Instance().Get("Factory", name, false);
    if (!go) return nullptr;
    auto fresh = std::make_unique<FactoryView>(go);
    view = fresh.get();
    // The registry assignment below destroys the view it replaces. If that is the current one, the
    // pointer has to be dropped first or it would dangle; the caller then sets it to the returned
    // view.
    if (currentFactoryView && registered != factoryViewDic.end() &&
        currentFactoryView == registered->second.get())
      currentFactoryView = nullptr;
    // Registered before SetData: the floor views look their factory up here.
    factoryViewDic[factoryInfo->FactoryID] = std::move(fresh);
  }
  view->SetData(factoryInfo, isShowAnim, isRight, action);
  return view;
}

FactoryView* FactoryViewMgr::GetFactory(int32_t ID) const {
  // Looked up with find, because operator[] would add a null entry for an unknown ID and the loops
  // over the registry dereference each entry unchecked.
  auto it = factoryViewDic.find(ID);
  if (it != factoryViewDic.end()) return it->second.get();
  engine::Debug::LogError("FactoryView is null: " + engine::ToText(ID));
  return nullptr;
}

FactoryView* FactoryViewMgr::GetCurFactory() const {
  return GetFactory(FactoryMgr::Instance().CurFactoryID());
}

// After a world change currentFactoryView can still point at a cleared view, so handlers that
// touch floors, arm or panel ask here and do nothing on null.
FactoryView* FactoryViewMgr::ShownView() const {
  return currentFactoryView && currentFactoryView->IsInUse() ? currentFactoryView : nullptr;
}

void FactoryViewMgr::NextFactor(bool isNext) {
  // While in the portal, a step in either direction only leads back out of it; no factory is
  // changed.
  if (LeavePortal()) return;
  FactoryMgr& factories = FactoryMgr::Instance();
  int32_t nextID = factories.GetNextFactoryID(isNext);
  // An ID of 0 means there is no factory to move to, and the view on screen stays untouched.
  if (nextID == 0) return;
  FactoryInfo* next = factories.GetFactoryInfoFromID(nextID);
  if (!next || next->FactoryID == 0) return;
  if (currentFactoryView) currentFactoryView->ClearData();
  currentFactoryView = nullptr;
  // Destroys all registered views, including cleared ones, which ends their off-screen income. The
  // current pointer is nulled beforehand because its view goes too.
  factoryViewDic.clear();
  if (FactoryView* view = CreateView(next, next->FactoryID, true, isNext, nullptr)) {
    currentFactoryView = view;
    // The current ID moves, and the cut scene plays, only once the new view exists.
    factories.SetCurFactoryID(next->FactoryID);
    SceneHooks::CutScene();
  }
}

void FactoryViewMgr::RefreshProfit() {
  for (const auto& [id, view] : factoryViewDic) view->RefreshProfit();
}

void FactoryViewMgr::Update() {
  float deltaTime = engine::Time::deltaTime();
  // Cleared views are stepped as well, since their off-screen income accrues while they stay
  // registered.
  for (const auto& [id, view] : factoryViewDic) view->Update(deltaTime);
}

void FactoryViewMgr::FloorLevelUp(const FloorInfo& floor) {
  FactoryView* view = ShownView();
  // A level can be bought for a factory other than the one shown, in which case there is nothing
  // to animate.
  if (!view || view->FactoryInfo->FactoryID != floor.FactoryID) return;
  if (FloorView* floorView = view->GetFloorViewWithInfo(&floor)) floorView->LevelUp();
}

void FactoryViewMgr::ArmLevelUp(int32_t factoryID) {
  FactoryView* view = ShownView();
  if (view && view->FactoryInfo->FactoryID == factoryID && view->RoboticView) view->RoboticView->LevelUp();
}

void FactoryViewMgr::RefreshFloorView(FloorInfo& floor) {
  if (FactoryView* view = ShownView())
    if (FloorView* floorView = view->GetFloorViewWithInfo(&floor)) floorView->RefreshView();
}

bool FactoryViewMgr::LeavePortal() {
  FactoryMgr& factories = FactoryMgr::Instance();
  if (!factories.InPortal) return false;
  // Lowered before the message goes out, so a handler that leads back here gets false instead of
  // sending FactoryChange again. That message reaches OnFactoryChange, which brings up the current
  // factory's view.
  factories.InPortal = false;
  CameraViewMgr::Instance().ShowCamera(true);
  Send::SendMsg(SendType::FactoryChange);
  return true;
}

void FactoryViewMgr::OnHidePortal(Payload) { LeavePortal(); }

void FactoryViewMgr::OnPreFactory(Payload) { NextFactor(false); }

void FactoryViewMgr::OnNextFactory(Payload) { NextFactor(true); }

void FactoryViewMgr::OnWorldChange(Payload) {
  // The cleared views stay registered and keep earning off screen until the next factory switch.
  for (const auto& [id, view] : factoryViewDic) view->ClearData();
  InitFactory();
}

void FactoryViewMgr::OnFactoryChange(Payload) {
  InitFactory();
  // Sent whether or not InitFactory built a view.
  Send::SendMsg(SendType::FactoryChangeOver);
}

void FactoryViewMgr::OnRefreshProfit(Payload) { RefreshProfit(); }

void FactoryViewMgr::OnRefreshUI(Payload) {
  if (FactoryView* view = ShownView()) view->RefreshUI();
}

void FactoryViewMgr::OnUnlockFloorSuccess(Payload objs) {
  std::optional<int32_t> index = PayloadArg<int32_t>(objs, 0, "FactoryViewMgr.OnUnlockFloorSuccess");
  if (!index) return;
  // FactoryMgr raises the floor count (of the factory the message names); the scene only
  // shows the floor, and only when that factory is the one on screen.
  if (objs.size() > 2) {
    // The third argument is optional, and a shorter message is taken to mean the current factory.
    // With factory 1 current, a message naming factory 2 stops here.
    std::optional<int32_t> factoryID = PayloadArg<int32_t>(objs, 2, "FactoryViewMgr.OnUnlockFloorSuccess");
    if (!factoryID || *factoryID != FactoryMgr::Instance().CurFactoryID()) return;
  }
  FactoryView* view = ShownView();
  if (!view) return;
  if (FloorView* floor = view->GetFloorViewWithID(*index)) floor->Unlock();
  if (view->BoxLineView) view->BoxLineView->RefreshInfo();
}

void FactoryViewMgr::OnFloorUpgrade(Payload) {
  if (FactoryView* view = ShownView()) view->RefreshFloor();
}

void FactoryViewMgr::OnCloseUpgradeUI(Payload) {
  // Covers the whole registry, not just the shown view.
  for (const auto& [id, view] : factoryViewDic) view->CloseUpgradeUI();
}

void FactoryViewMgr::OnCheckUnlockTimeChange(Payload) {
  if (FactoryView* view = ShownView(); view && view->FactoryUI) view->FactoryUI->RefreshUnlock();
}

void FactoryViewMgr::OnProcessingProduct(Payload objs) {
  std::optional<engine::Vector3> point =
      PayloadArg<engine::Vector3>(objs, 0, "FactoryViewMgr.OnProcessingProduct");
  if (!point) return;
  if (FactoryView* view = ShownView(); view && view->RoboticView)
    view->RoboticView->ProcessingProduct(*point);
}

}  // namespace bw
