/*
 * Drives the worker as a state machine in which arrivals and routines hand over to each other.
 * TryCollect starts a trip from Idle, and OnReach picks the next step by the state: gather boxes,
 * try to load, or turn to the rest angle. The routines set the next state before they walk on,
 * because the next arrival is judged by it. BoxViews holds the carried boxes from pick-up until
 * loading.
 */
#include "scene/worker_view.h"

#include "core/co_delegator.h"
#include "core/object_pool.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"
#include "scene/box_line_view.h"
#include "scene/box_view.h"
#include "scene/car_view.h"
#include "scene/npc_move_proxy.h"
#include "scene/worker_mgr.h"

namespace bw {

namespace {

constexpr float kTurnTime = 0.2f;
constexpr float kBoxInterval = 0.1f;
constexpr engine::Vector3 kRestEuler{0.0f, 180.0f, 0.0f};
constexpr engine::Vector3 kLoadEuler{0.0f, 270.0f, 0.0f};
constexpr engine::Vector3 kCarriedEuler{0.0f, 90.0f, 0.0f};

}  // namespace

const char* WorkerStateName(WorkerState state) {
  switch (state) {
    case WorkerState::Idle:
      return "Idle";
    case WorkerState::TakeBox:
      return "TakeBox";
    case WorkerState::CarryBox:
      return "CarryBox";
    case WorkerState::CarryReady:
      return "CarryReady";
  }
  return "Unknown";
}

WorkerView::WorkerView(engine::GameObject* go_) : go(go_), Tran(&go_->transform()) {
  nPCMoveProxy = go->GetComponent<NPCMoveProxy>();
}

WorkerView::~WorkerView() { ClearData(); }

void WorkerView::SetData(BoxLineView* line) {
  boxLine = line;
  State = WorkerState::Idle;
  Tran->SetPosition(idlePos);
  Tran->SetEulerAngles(kRestEuler);
  if (nPCMoveProxy) {
    nPCMoveProxy->ClearMoveData();
    nPCMoveProxy->reachTarget = true;  // standing, not walking anywhere
    // The callback captures this, so ClearData has to drop it before the view is gone.
    nPCMoveProxy->OnReach = [this] { OnReach(); };
  }
}

engine::Vector3 WorkerView::TakeBoxPos() const { return boxLine ? boxLine->TakeBoxPos() : idlePos; }

void WorkerView::Walk(engine::Vector3 target) {
  if (nPCMoveProxy) nPCMoveProxy->MoveTo_AStar(target);
}

void WorkerView::TryCollect() {
  if (State != WorkerState::Idle || !boxLine || !boxLine->HasBox()) return;
  // The turn to the rest angle may still be running and would work against the walk.
  tween.Kill();
  State = WorkerState::TakeBox;
  Walk(TakeBoxPos());
}

void WorkerView::OnReach() {
  switch (State) {
    case WorkerState::Idle:
      tween = engine::Tweens::Rotate(*Tran, kRestEuler, kTurnTime);
      break;
    case WorkerState::TakeBox: {
      std::vector<std::unique_ptr<BoxView>> boxes;
      if (boxLine) boxes = boxLine->GetBoxList();
      routine = CoDelegator::Instance().StartCoroutine(TakeBox(std::move(boxes)), "WorkerTakeBox");
      break;
    }
    case WorkerState::CarryBox:
      State = WorkerState::CarryReady;
      TryCarryBox();
      break;
    case WorkerState::CarryReady:
      break;
  }
}

// Whichever comes second, worker or truck, starts the loading. With no working truck on his
// arrival he stays in CarryReady until this is called again.
void WorkerView::TryCarryBox() {
  CarView* car = WorkerMgr::Instance().car;
  if (State != WorkerState::CarryReady || !car || !car->isWork) return;
  routine = CoDelegator::Instance().StartCoroutine(CarryBox(), "WorkerCarryBox");
}

// Taken by value so that the boxes live in the routine's own frame; a reference to OnReach's local
// would dangle after the first wait.
engine::Routine WorkerView::TakeBox(std::vector<std::unique_ptr<BoxView>> boxes) {
  if (!boxes.empty()) {
    tween = engine::Tweens::LookAt(*Tran, boxes.front()->Tran->position(), kTurnTime);
    co_await engine::WaitForSeconds{kTurnTime};
  }
  for (auto& box : boxes) {
    // The count already carried sets the height: 0.5 for the first box, 1.7 for the second, 2.9
    // for the third.
    float height = 1.2f * static_cast<float>(BoxViews.size()) + 0.5f;
    box->FlyTo(Tran, {0.0f, height, 2.0f}, kCarriedEuler, nullptr);
    BoxViews.push_back(std::move(box));
    co_await engine::WaitForSeconds{kBoxInterval};
  }
  if (BoxViews.empty()) {
    // The line was emptied under him (it was rebuilt): nothing to carry.
    State = WorkerState::Idle;
    Walk(idlePos);
    co_return;
  }
  State = WorkerState::CarryBox;
  Walk(kLoadingSpot);
}

engine::Routine WorkerView::CarryBox() {
  CarView* car = WorkerMgr::Instance().car;
  tween = engine::Tweens::Rotate(*Tran, kLoadEuler, kTurnTime);
  co_await engine::WaitForSeconds{kTurnTime};
  for (auto& box : BoxViews) {
    box->FlyTo(car->trailTran, car->LayDownPos(false), engine::Vector3::zero(), nullptr);
    // Moving the box away can leave a null entry until the clear after the loop. FlyTo therefore
    // comes first, and ClearData, which may run between two boxes, tests each entry.
    car->AddBox(std::move(box));
    co_await engine::WaitForSeconds{kBoxInterval};
  }
  BoxViews.clear();
  State = WorkerState::Idle;
  Walk(idlePos);
  // Last: a full truck leaves and a new one is called, which may retire this one.
  car->CheckMax();
}

void WorkerView::ClearData() {
  // An explicit clear is followed by the destructor's, and the flag keeps the object from going
  // back to the pool twice.
  if (cleared_) return;
  cleared_ = true;
  if (nPCMoveProxy) {
    nPCMoveProxy->OnReach = nullptr;
    nPCMoveProxy->ClearMoveData();
  }
  // Stopped before the boxes are cleared, as both routines work on BoxViews.
  CoDelegator::Instance().StopCoroutine(routine);
  for (auto& box : BoxViews)
    if (box) box->ClearData();
  BoxViews.clear();
  tween.Kill();
  ObjectPool::Instance().Recycle(go, false, true);
}

}  // namespace bw
