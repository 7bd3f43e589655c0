/*
 * Runs one truck's visit to the loading bay. SetData starts the drive in and prepares the route;
 * isWork is true only from arrival until the truck is full. For each box, LayDownPos gives the
 * place, AddBox takes ownership and CheckMax decides whether to leave. The end of the route leads
 * to OnReach, which empties the view and reports it for removal.
 */
#include "scene/car_view.h"

#include <algorithm>

#include "core/object_pool.h"
#include "core/send.h"
#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "scene/box_view.h"
#include "scene/car_proxy.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/worker_mgr.h"
#include "scene/worker_view.h"

namespace bw {

namespace {

constexpr int32_t kRow = 5;
constexpr int32_t kLastPlace = CarView::MAX_CAPACITY - 1;

}  // namespace

CarView::CarView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) {
  trailTran = Util::GetChildControl<engine::Transform>(go, "group5_pCube12");
  // Kept on the bed, so that its local position is a place on the bed.
  if (engine::Transform* start = go->transform().Find("group5_pCube12/BoxStartPos"))
    boxStartPos = start->localPosition();
  CarProxy = go->GetComponent<bw::CarProxy>();
}

CarView::~CarView() { ClearData(); }

void CarView::SetData(int32_t factoryID, bool isCheak) {
  FactoryID = factoryID;
  isWork = false;
  tween.Kill();
  Tran->SetPosition(kDriveInFrom);
  Tran->SetEulerAngles({0.0f, 180.0f, 0.0f});
  tween = engine::Tweens::Move(*Tran, kLoadingPlace, kDriveInTime)
              .SetEase(engine::Ease::Linear)
              .OnComplete([this, isCheak] {
                isWork = true;
                if (WorkerView* worker = WorkerMgr::Instance().worker.get(); worker && isCheak)
                  worker->TryCarryBox();
              });
  // The route is read from the current factory's view. Without one it stays empty, and CarProxy
  // then reports the end as soon as it is started.
  if (CarProxy) {
    CarProxy->isMove = false;
    CarProxy->path.clear();
    FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
    if (view && view->carSpline) CarProxy->path = view->carSpline->children();
    CarProxy->onReach = [this] { OnReach(); };
  }
}

void CarView::AddBox(std::unique_ptr<BoxView> box) {
  if (box) boxes.push_back(std::move(box));
}

// The number of boxes held picks the place, so ask before AddBox. With 7 boxes, the column is 2
// and the layer 1, which adds (-4.4, -0.52, 4.8) to boxStartPos.
engine::Vector3 CarView::LayDownPos(bool isWorldPos) const {
  // Rows of five along the bed, three layers; more than 15 stack on the last place.
  int32_t k = std::min(static_cast<int32_t>(boxes.size()), kLastPlace);
  engine::Vector3 place = boxStartPos + engine::Vector3{-0.4f - 2.0f * static_cast<float>(k % kRow),
                                                        1.2f * static_cast<float>(k / kRow) - 1.72f, 4.8f};
  return isWorldPos ? place + Tran->position() : place;
}

void CarView::CheckMax() {
  if (static_cast<int32_t>(boxes.size()) < MAX_CAPACITY) return;
  isWork = false;
  Send::SendMsg(SendType::AddCar);
  // Must stay last: a route of fewer than two nodes calls OnReach at once, and this view may be
  // gone when the call returns.
  if (CarProxy) CarProxy->StartMove();
}

void CarView::OnReach() {
  // Cleared before the manager lets go of it: the removal may delete this view.
  ClearData();
  Send::SendMsg(SendType::RemoveCar, {this});
}

// The flag is set first, so the destructor can call this again without recycling the object twice.
// The route handler and the tween both capture this view, so they are dropped before the object
// goes back to the pool.
void CarView::ClearData() {
  if (cleared_) return;
  cleared_ = true;
  for (auto& box : boxes) box->ClearData();
  boxes.clear();
  if (CarProxy) {
    CarProxy->isMove = false;
    CarProxy->onReach = nullptr;
  }
  tween.Kill();
  ObjectPool::Instance().Recycle(go, false, true);
}

}  // namespace bw
