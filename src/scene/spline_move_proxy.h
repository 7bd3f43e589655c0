// Carries a product along a conveyor spline with the spline follower on the
// same object (its speed is the product template's belt speed) and reports
// the end of the belt.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace bw::engine {
class SplineMover;
class SplinePath;
}  // namespace bw::engine

namespace bw {

class SplineMoveProxy : public engine::Component {
 public:
  // Starts at the first control point of the spline and follows it to its end.
  void Move(engine::SplinePath* spline);
  // Goes on along another spline from the point of it closest to the product.
  void SwitchSpline(engine::SplinePath* spline);
  // Stops following and forgets the spline.
  void ClearData();
  void OnReach();

  engine::SplineMover* follower = nullptr;
  std::function<void()> onReach;

  void Awake() override;
};

}  // namespace bw
