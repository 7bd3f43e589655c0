// Two power lines on a machine along which energy balls run every few seconds,
// while the machine is shown.
#pragma once

#include "engine/scene/component.h"
#include "scene/route_ball.h"

namespace bw::engine {
class TemplateFields;
}

namespace bw {

class PowerLineProxy : public engine::Component {
 public:
  BallRoute spline_1{{}, 2.0f};
  BallRoute spline_2{{}, 0.0f};
  float intervalTime = 4.0f;
  // Kept from the template; the balls run at a fixed time per route.
  float Speed = 2.0f;

  // Template fields: "curTime_1", "curTime_2", "intervalTime", "Speed".
  void Load(const engine::TemplateFields& fields);
  // The routes are the children of the children "1" and "2".
  void Awake() override;
  void Update() override;
};

}  // namespace bw
