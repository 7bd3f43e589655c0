/*
 * Builds the shipping line for the current factory and rebuilds it when messages report a change.
 * carViews owns the trucks, while car only points at the latest one made, so it must be reset
 * whenever that truck is dropped. Init prepares the grid, the truck and the worker before it
 * subscribes, and Clear unsubscribes before it drops them, so no handler runs on a half-built or
 * half-cleared line.
 */
#include "scene/worker_mgr.h"

#include <algorithm>

#include "core/object_pool.h"
#include "economy/factory_mgr.h"
#include "engine/log/debug.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/resources/resources.h"
#include "engine/template/object_template.h"
#include "scene/car_view.h"
#include "scene/factory_view.h"
#include "scene/factory_view_mgr.h"
#include "scene/worker_view.h"

namespace bw {

namespace {

constexpr const char* kGroup = "Worker";

void EnsureGrid() {
  // An active grid is kept, so calling Init again does not create a second one.
  if (engine::GridGraph::Active()) return;
  auto objectTemplate = engine::Resources::Load<engine::ObjectTemplate>(WorkerMgr::kGridTemplate);
  if (!objectTemplate) {
    // Only logged: Init still goes on to make the truck and the worker.
    engine::Debug::LogError(std::string("WorkerMgr: no path-finding grid and no template ") +
                            WorkerMgr::kGridTemplate);
    return;
  }
  engine::Instantiate(*objectTemplate);
}

}  // namespace

WorkerMgr::WorkerMgr() = default;
WorkerMgr::~WorkerMgr() = default;

void WorkerMgr::Init() {
  EnsureGrid();
  InitCar();
  InitWorker();
  InitMsg();
}

void WorkerMgr::Clear() {
  ClearMsg();
  worker.reset();
  car = nullptr;
  carViews.clear();
}

void WorkerMgr::InitCar() {
  engine::GameObject* go = ObjectPool::Instance().Get(kGroup, "car", false);
  if (!go) return;
  auto view = std::make_unique<CarView>(go);
  // The truck asks a worker already waiting at the loading spot to load it
  // when it arrives; without that he would wait there for ever.
  view->SetData(FactoryMgr::Instance().CurFactoryID(), true);
  // Earlier trucks stay in carViews until OnRemoveCar names them or the whole list is cleared.
  car = view.get();
  carViews.push_back(std::move(view));
}

void WorkerMgr::InitWorker() {
  engine::GameObject* go = ObjectPool::Instance().Get(kGroup, "worker", false);
  if (!go) return;
  worker = std::make_unique<WorkerView>(go);
  FactoryView* view = FactoryViewMgr::Instance().currentFactoryView;
  // With no factory view, or one not in use, the worker is made without a line to serve.
  worker->SetData(view && view->IsInUse() ? view->BoxLineView.get() : nullptr);
}

void WorkerMgr::InitMsg() {
  subs_.Add<&WorkerMgr::OnFactoryCoinCollect>(SendType::FactoryCoinCollect, this);
  subs_.Add<&WorkerMgr::OnClearWorker>(SendType::ClearWorker, this);
  subs_.Add<&WorkerMgr::OnFactoryChange>(SendType::FactoryChange, this);
  subs_.Add<&WorkerMgr::OnAddCar>(SendType::AddCar, this);
  subs_.Add<&WorkerMgr::OnRemoveCar>(SendType::RemoveCar, this);
}

void WorkerMgr::ClearMsg() { subs_.Clear(); }

void WorkerMgr::OnFactoryCoinCollect(Payload) {
  // There is no worker after OnClearWorker until the next factory change, nor when the pool gave
  // no object.
  if (worker) worker->TryCollect();
}

// Letting go of the view clears it: a forgotten worker would stay in the
// scene with his boxes, and his routine would outlive him.
void WorkerMgr::OnClearWorker(Payload) { worker.reset(); }

void WorkerMgr::OnFactoryChange(Payload) {
  // Both are made anew because the worker holds the old factory's box line and the truck was given
  // the old factory's ID.
  worker.reset();
  carViews.clear();
  car = nullptr;
  InitCar();
  InitWorker();
}

void WorkerMgr::OnAddCar(Payload) { InitCar(); }

void WorkerMgr::OnRemoveCar(Payload objs) {
  auto removed = PayloadArg<CarView*>(objs, 0, "WorkerMgr.RemoveCar");
  if (!removed) return;
  // Reset before the erase destroys the truck, or car would dangle.
  if (car == *removed) car = nullptr;
  std::erase_if(carViews, [&](const auto& view) { return view.get() == *removed; });
}

}  // namespace bw
