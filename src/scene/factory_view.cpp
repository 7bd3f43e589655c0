/*
 * Binds a factory's data to its scene object, builds the views for its floors, box line and
 * robotic part, and keeps them in step with that data. SetData drops earlier parts before building
 * new ones, and ClearData drops them and recycles the object. Visible belt sections follow from
 * the floors, and the current spline follows from the number of those sections, so RefreshConveyor
 * updates both in that order. floorViewList owns the floor views while floorViewDic only points
 * into it, so the two are emptied together. Update drives production in a bound view and sends
 * income for a factory that is not on show.
 */
#include "scene/factory_view.h"

#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "economy/factory_info.h"
#include "economy/floor_info.h"
#include "economy/floor_state.h"
#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "engine/spline/spline_path.h"
#include "engine/text/number_text.h"
#include "scene/box_line_view.h"
#include "scene/floor_view.h"
#include "scene/robotic_view.h"
#include "scene/scene_hooks.h"

namespace bw {

namespace {

// Floor indexes whose opening (or finished build) shows the second and third belt sections.
constexpr int32_t kSecondSectionFloor = 4;
constexpr int32_t kThirdSectionFloor = 7;

}  // namespace

FactoryView::FactoryView(engine::GameObject* go) : ItemGO(go), Trans(&go->transform()) {
  FloorParent = Util::GetChildControl<engine::Transform>(go, "Factory/Equipment");
  ConveyorParent = Util::GetChildControl<engine::Transform>(go, "Factory/ConveyorBelt");
  roboticTran = Util::GetChildControl<engine::Transform>(go, "Factory/ProcessingPoint");
  roboticUITran = Util::GetChildControl<engine::Transform>(go, "Factory/RoboticArmLevelUp");
  roboticInfoUITran = Util::GetChildControl<engine::Transform>(go, "Factory/BlocksUI");
  boxLineTran = Util::GetChildControl<engine::Transform>(go, "Env/Boxes");
  splineTran = Util::GetChildControl<engine::Transform>(go, "Factory/Splines");
  propsTran = Util::GetChildControl<engine::Transform>(go, "Factory/Props");
  carSpline = Util::GetChildControl<engine::Transform>(go, "Env/CarSpline");
  constructionSiteGo = Util::GetChildControl<engine::GameObject>(go, "Factory/ConstructionSite");
}

FactoryView::~FactoryView() { ClearData(); }

void FactoryView::SetData(bw::FactoryInfo* info, bool, bool, const std::function<void()>& action) {
  // A view bound again starts from a clean slate: every part is bound anew.
  ReleaseParts();
  FactoryInfo = info;
  State = ItemState::InUse;
  // Runs after the info and state are set but before the parts exist, so the callback can't rely
  // on floor, box line or robotic views.
  if (action) action();
  ItemGO->SetActive(true);

  if (boxLineTran) {
    BoxLineView = std::make_unique<bw::BoxLineView>(&boxLineTran->gameObject());
    BoxLineView->SetData(this);
  }

  splines.clear();
  if (splineTran)
    for (engine::Transform* child : splineTran->children())
      if (auto* path = child->gameObject().GetComponent<engine::SplinePath>()) splines.push_back(path);
  // With no previous spline, the RefreshSpline call below picks one without telling the new
  // RoboticView that it changed.
  CurSpline = nullptr;

  RoboticView = std::make_unique<bw::RoboticView>(this);
  RoboticView->SetData(info->RoboticInfo.get());

  // Floors come before RefreshConveyor, which needs both the floor views and the ConveyorList
  // filled here.
  InitFloors();
  RefreshConveyor();

  // ReleaseParts leaves FactoryUI alone, so a view bound again keeps the one it has; ClearData is
  // what drops it.
  if (!FactoryUI) FactoryUI = SceneHooks::CreateFactoryUI(*this);
}

void FactoryView::InitFloors() {
  ConveyorList.clear();
  if (FloorParent) {
    int32_t k = 0;
    for (engine::Transform* child : FloorParent->children()) {
      ++k;
      auto view = std::make_unique<FloorView>(&child->gameObject());
      // Each factory's ids start 10 after those of the one before: the second child in factory 3
      // asks for 2 + 10 * 2 = 22. k also counts children without a floor, so those after a gap
      // keep their ids.
      bw::FloorInfo* floorInfo = FactoryInfo->GetFloorInfoFromID(k + 10 * (FactoryInfo->FactoryID - 1));
      if (!floorInfo) {
        engine::Debug::LogError("FactoryView: no floor " + engine::ToText(k) + " in factory " +
                                engine::ToText(FactoryInfo->FactoryID));
        child->gameObject().SetActive(false);
        continue;
      }
      view->SetData(floorInfo, k);
      // The pointer is taken before the move on the next line, which leaves view empty.
      floorViewDic[floorInfo->Index] = view.get();
      floorViewList.push_back(std::move(view));
    }
  }
  if (ConveyorParent)
    for (engine::Transform* child : ConveyorParent->children()) ConveyorList.push_back(child);
}

void FactoryView::ClearData() {
  // Makes a second call, or the destructor after a clear, do nothing, so the object is recycled
  // once per use. FactoryInfo is left set, and UpdateAddCoin relies on it to go on sending income
  // for a cleared view.
  if (State != ItemState::InUse) return;
  State = ItemState::None;
  if (FactoryUI) FactoryUI->ClearData();
  FactoryUI.reset();
  ReleaseParts();
  ObjectPool::Instance().Recycle(ItemGO, false, true);
}

void FactoryView::ReleaseParts() {
  for (const auto& floor : floorViewList) floor->ClearData();
  floorViewList.clear();
  floorViewDic.clear();
  if (RoboticView) RoboticView->ClearData();
  RoboticView.reset();
  if (BoxLineView) BoxLineView->ClearData();
  BoxLineView.reset();
}

void FactoryView::RefreshUI() {
  if (!IsInUse()) return;
  if (FactoryUI) FactoryUI->RefreshUI();
  if (RoboticView) RoboticView->RefreshUI();
  RefreshConveyor();
  for (const auto& [index, floor] : floorViewDic) floor->RefreshUI();
}

void FactoryView::RefreshFloor() {
  if (!IsInUse()) return;
  if (FactoryUI) FactoryUI->RefreshUI();
  for (const auto& floor : FactoryInfo->FloorDic())
    if (floor->State == FloorState::Unlock)
      if (FloorView* view = GetFloorViewWithID(floor->Index)) view->Refresh();
}

void FactoryView::RefreshProfit() {
  if (!IsInUse()) return;
  // Research changes the speed of floors 1-3 too: their timers and machines follow it.
  for (const auto& floor : floorViewList) {
    floor->FloorInfo->RefreshProfit();
    floor->Refresh();
  }
  if (RoboticView) RoboticView->RefreshProfit();
}

void FactoryView::CloseUpgradeUI() {
  for (const auto& [index, floor] : floorViewDic) floor->CloseUI();
  if (RoboticView) RoboticView->CloseUI();
}

void FactoryView::CheckRecover() {
  // One open floor panel is enough to keep the camera's size; otherwise the message brings it back
  // to normal.
  for (const auto& [index, floor] : floorViewDic)
    if (floor->floorUI && floor->floorUI->IsOpen()) return;
  Send::SendMsg(SendType::RecoverCameraSize);
}

void FactoryView::RefreshConveyor() {
  auto showFor = [this](size_t segment, int32_t floorIndex) {
    if (segment >= ConveyorList.size()) return;
    FloorView* floor = GetFloorViewWithID(floorIndex);
    // A section whose floor has no view is hidden too.
    bool show = floor && floor->FloorInfo->CanShowConveyor();
    ConveyorList[segment]->gameObject().SetActive(show);
  };
  // Floor 4 decides on the second section and floor 7 on the third; the first, at index 0, is not
  // switched here.
  showFor(1, kSecondSectionFloor);
  showFor(2, kThirdSectionFloor);
  if (BoxLineView) BoxLineView->SetPos();
  // Has to follow the switching above, because it counts the sections that are now active.
  RefreshSpline();
}

int32_t FactoryView::ShowConveyorCount() const {
  int32_t count = 0;
  for (const engine::Transform* segment : ConveyorList)
    if (segment->gameObject().activeSelf()) ++count;
  return count;
}

void FactoryView::RefreshSpline() {
  engine::SplinePath* previous = CurSpline;
  int32_t n = ShowConveyorCount();
  size_t index = 0;
  // One to three active sections pick splines 0 to 2, so two sections use splines[1]. Another
  // count is logged and falls back to index 0.
  if (n >= 1 && n <= 3) {
    index = static_cast<size_t>(n - 1);
  } else {
    engine::Debug::LogError("传送带路径获取失败");
  }
  // A factory with too few splines uses its first one, and with none CurSpline becomes null.
  CurSpline = index < splines.size() ? splines[index] : (splines.empty() ? nullptr : splines.front());
  // RoboticView is told only when an earlier spline was really replaced, so repeated refreshes
  // don't disturb it.
  if (previous && previous != CurSpline && RoboticView) RoboticView->ChangeSpline();
}

FloorView* FactoryView::GetFloorViewWithID(int32_t floorID) const {
  auto it = floorViewDic.find(floorID);
  return it == floorViewDic.end() ? nullptr : it->second;
}

FloorView* FactoryView::GetFloorViewWithInfo(const bw::FloorInfo* info) const {
  return info ? GetFloorViewWithID(info->Index) : nullptr;
}

void FactoryView::Update(float deltaTime) {
  // Called for an unbound view as well, since income still has to be sent when the factory is not
  // shown.
  UpdateAddCoin(deltaTime);
  if (IsInUse() && RoboticView) RoboticView->Produce(deltaTime);
}

void FactoryView::UpdateAddCoin(float deltaTime) {
  curTime += deltaTime;
  // Income goes out in lumps, one per interval, rather than on each frame.
  if (curTime < IntervalTime) return;
  curTime = 0.0f;
  // A cleared view's object may have gone back to another user of the same
  // template, so "not in use" counts as off screen too.
  if (!FactoryInfo || (IsInUse() && ItemGO->activeSelf())) return;
  // With 50 per second and an interval of 2 s, one message carries 100.
  Send::SendMsg(SendType::AddCoin, {FactoryInfo->FactoryID, TotalPerSecondIncome * IntervalTime});
}

}  // namespace bw
