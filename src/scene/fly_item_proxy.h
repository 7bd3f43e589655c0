// Flies a box in a short arc to a local pose (the worker's arms, a truck bed).
#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace bw {

class FlyItemProxy : public engine::Component {
 public:
  static constexpr float kDuration = 0.25f;
  static constexpr float kArcHeight = 2.5f;

  // Local positions and angles under the current parent; action runs on arrival.
  void FlyToGoal(engine::Vector3 start, engine::Vector3 target, engine::Vector3 angle,
                 std::function<void()> action);
  void KillTween();

  engine::Tween tween_1;
  engine::Tween tween_2;

  void OnDestroy() override { KillTween(); }
};

}  // namespace bw
