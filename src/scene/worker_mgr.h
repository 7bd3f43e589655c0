// The shipping line's people and vehicles: the worker of the current factory
// and its trucks (the one being loaded and any driving off).
#pragma once

#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"

namespace bw {

class CarView;
class WorkerView;

class WorkerMgr : public Singleton<WorkerMgr> {
 public:
  // The grid the worker walks on, made from this template when the scene has none.
  static constexpr const char* kGridTemplate = "Prefab/Scene/AStar";

  // Called once at start-up, after the factory scene: a truck, the worker and the handlers.
  void Init();
  // A truck driving in for the current factory; it becomes the one loaded.
  void InitCar();
  // The worker at his rest place, serving the current factory's box line.
  void InitWorker();
  void InitMsg();
  void ClearMsg();
  // Unregisters and drops the worker and the trucks, as before Init.
  void Clear();

  std::vector<std::unique_ptr<CarView>> carViews;
  CarView* car = nullptr;
  std::unique_ptr<WorkerView> worker;

 private:
  friend class Singleton<WorkerMgr>;
  // Out of line: the members hold views of types this header only names.
  WorkerMgr();
  ~WorkerMgr();

  void OnFactoryCoinCollect(Payload objs);
  void OnClearWorker(Payload objs);
  void OnFactoryChange(Payload objs);
  void OnAddCar(Payload objs);
  void OnRemoveCar(Payload objs);

  MsgSubscriptions subs_;
};

}  // namespace bw
