// Three staggered ball runs on an arm or machine, running while one of its two
// roots is shown.
#pragma once

#include "engine/scene/component.h"
#include "scene/route_ball.h"

namespace bw::engine {
class GameObject;
class TemplateFields;
}  // namespace bw::engine

namespace bw {

class BallAniProxy : public engine::Component {
 public:
  engine::GameObject* root_1 = nullptr;
  engine::GameObject* root_2 = nullptr;
  engine::GameObject* splineRoot = nullptr;
  BallRoute spline_1{{}, 0.0f};
  BallRoute spline_2{{}, 0.7f};
  BallRoute spline_3{{}, 1.4f};
  float intervalTime = 2.0f;
  // Kept from the template; the balls run at a fixed time per route.
  float Speed = 1.0f;

  // Template fields: "root_1", "root_2", "splineRoot" (node paths), "curTime_1"..3,
  // "intervalTime", "Speed".
  void Load(const engine::TemplateFields& fields);
  // The routes are the children of "Spline_1".."Spline_3" under splineRoot.
  void Awake() override;
  void Update() override;
};

}  // namespace bw
