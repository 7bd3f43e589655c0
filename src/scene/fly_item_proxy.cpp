/*
 * Runs two tweens over the same kDuration: one carries a progress value from 0 to 1 and places the
 * node on a parabola, the other turns it to the goal angles. The caller's action hangs on the end
 * of the first.
 */
#include "scene/fly_item_proxy.h"

#include <memory>

#include "economy/e_math.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace bw {

void FlyItemProxy::FlyToGoal(engine::Vector3 start, engine::Vector3 target, engine::Vector3 angle,
                             std::function<void()> action) {
  // Ends an earlier flight before its handles are overwritten; otherwise two tweens would write
  // the same node's position.
  KillTween();
  engine::Transform& node = transform();
  node.SetLocalPosition(start);
  auto progress = std::make_shared<float>(0.0f);
  tween_1 = engine::Tweens::To([progress] { return *progress; },
                               [progress, start, target, &node](float t) {
                                 *progress = t;
                                 node.SetLocalPosition(EMath::Parabola(start, target, kArcHeight, t));
                               },
                               1.0f, kDuration)
                .SetEase(engine::Ease::Linear)
                .SetTarget(gameObject())
                .OnComplete([action = std::move(action)] {
                  if (action) action();
                });
  tween_2 = engine::Tweens::LocalRotate(node, angle, kDuration).SetEase(engine::Ease::Linear);
}

void FlyItemProxy::KillTween() {
  tween_1.Kill();
  tween_2.Kill();
}

}  // namespace bw
