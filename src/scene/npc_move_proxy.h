// Walks the worker over the path-finding grid: one destination at a time,
// reported once through OnReach when the agent gets there.
#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace bw::engine {
class PathAgent;
class TemplateFields;
}  // namespace bw::engine

namespace bw {

class NPCMoveProxy : public engine::Component {
 public:
  void Awake() override;
  // Walks to (target.x, 0, target.z); an earlier walk is dropped.
  void MoveTo_AStar(engine::Vector3 target);
  // Stops the walk without reporting it.
  void ClearMoveData();
  // Reports the arrival once.
  void Update() override;
  void OnDestroy() override { tween.Kill(); }
  // Template fields: "Speed".
  void Load(const engine::TemplateFields& fields);

  engine::PathAgent* ai = nullptr;
  engine::GameObject* go = nullptr;
  engine::Transform* Tran = nullptr;
  engine::Tween tween;
  std::function<void()> OnReach;
  float Speed = 3.0f;
  bool reachTarget = true;
};

}  // namespace bw
