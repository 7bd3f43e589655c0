// The worker: rests at his place, walks to the box line when the coins are
// collected, takes every waiting box, carries them to the loading spot and
// loads them onto the truck, then walks back.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/vector3.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"
#include "scene/worker_state.h"

namespace bw::engine {
class GameObject;
class Transform;
}  // namespace bw::engine

namespace bw {

class BoxLineView;
class BoxView;
class NPCMoveProxy;

class WorkerView {
 public:
  static constexpr engine::Vector3 kIdlePos{-22.0f, 0.05f, 55.0f};
  static constexpr engine::Vector3 kLoadingSpot{-22.0f, 0.0f, 43.0f};

  explicit WorkerView(engine::GameObject* go);
  ~WorkerView();
  WorkerView(const WorkerView&) = delete;
  WorkerView& operator=(const WorkerView&) = delete;

  // Stands the worker at his rest place facing 180°, serving that line.
  void SetData(BoxLineView* line);
  // Sets off for the line when he rests and boxes wait; otherwise nothing (not queued).
  void TryCollect();
  void OnReach();
  // Loads the truck when he waits at the loading spot and the truck is there.
  void TryCarryBox();
  engine::Vector3 TakeBoxPos() const;
  // Returns the worker and the boxes he carries to the pool; a second call does nothing.
  void ClearData();
  bool IsCleared() const { return cleared_; }

  engine::GameObject* go;
  engine::Transform* Tran;
  NPCMoveProxy* nPCMoveProxy = nullptr;
  BoxLineView* boxLine = nullptr;
  WorkerState State = WorkerState::Idle;
  engine::RoutineHandle routine;
  engine::Tween tween;
  engine::Vector3 idlePos = kIdlePos;
  std::vector<std::unique_ptr<BoxView>> BoxViews;

 private:
  // Frame routines; the worker runs at most one at a time.
  engine::Routine TakeBox(std::vector<std::unique_ptr<BoxView>> boxes);
  engine::Routine CarryBox();
  void Walk(engine::Vector3 target);

  bool cleared_ = false;
};

}  // namespace bw
