// One factory's scene: the factory template instance from the pool, its floor
// views, arm, box line, conveyor layout and control panel, and the off-screen
// income a registered but cleared view keeps crediting.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "scene/item_state.h"
#include "scene/scene_panels.h"

namespace bw::engine {
class GameObject;
class SplinePath;
class Transform;
}  // namespace bw::engine

namespace bw {

class BoxLineView;
class FactoryInfo;
class FloorInfo;
class FloorView;
class RoboticView;

class FactoryView {
 public:
  static constexpr float IntervalTime = 6.0f;

  // Finds the template's fixed nodes below the factory's scene object.
  explicit FactoryView(engine::GameObject* go);
  ~FactoryView();
  FactoryView(const FactoryView&) = delete;
  FactoryView& operator=(const FactoryView&) = delete;

  // Builds the view; showAnim and isRight have no effect.
  void SetData(bw::FactoryInfo* info, bool showAnim, bool isRight, const std::function<void()>& action);
  // Tears the view down and returns its scene object to the pool; a second call does nothing.
  void ClearData();
  void RefreshUI();
  void RefreshFloor();
  void RefreshProfit();
  // Closes every floor panel and the arm's.
  void CloseUpgradeUI();
  // A floor panel closed: the camera zooms back out unless another one is open.
  void CheckRecover();
  // Shows the conveyor segments of the open floors, moves the box line and picks the spline.
  void RefreshConveyor();
  void RefreshSpline();
  int32_t ShowConveyorCount() const;
  FloorView* GetFloorViewWithID(int32_t floorID) const;
  FloorView* GetFloorViewWithInfo(const bw::FloorInfo* info) const;
  void Update(float deltaTime);
  // Every 6 s: 60 into the pile of a factory whose view is not on screen.
  void UpdateAddCoin(float deltaTime);
  bool IsInUse() const { return State == ItemState::InUse; }

  engine::GameObject* ItemGO;
  engine::Transform* Trans;
  bw::FactoryInfo* FactoryInfo = nullptr;
  ItemState State = ItemState::None;
  engine::Transform* FloorParent = nullptr;
  engine::Transform* ConveyorParent = nullptr;
  engine::Transform* roboticTran = nullptr;
  engine::Transform* roboticUITran = nullptr;
  engine::Transform* roboticInfoUITran = nullptr;
  engine::Transform* boxLineTran = nullptr;
  engine::Transform* splineTran = nullptr;
  engine::Transform* propsTran = nullptr;
  engine::Transform* carSpline = nullptr;
  engine::GameObject* constructionSiteGo = nullptr;
  float curTime = 0.0f;
  double TotalPerSecondIncome = 10.0;
  std::vector<engine::Transform*> ConveyorList;
  std::vector<std::unique_ptr<FloorView>> floorViewList;
  std::vector<engine::SplinePath*> splines;
  std::map<int32_t, FloorView*> floorViewDic;
  std::unique_ptr<FactoryPanel> FactoryUI;
  std::unique_ptr<bw::RoboticView> RoboticView;
  std::unique_ptr<bw::BoxLineView> BoxLineView;
  engine::SplinePath* CurSpline = nullptr;

 private:
  void InitFloors();
  // Unbinds the floors, the arm and the box line (the scene object stays).
  void ReleaseParts();
};

}  // namespace bw
