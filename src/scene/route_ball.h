// Energy balls that run along fixed routes of a template, shared by the power
// lines and the ball runs of arms and machines.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/math/vector3.h"

namespace bw::engine {
class Transform;
}

namespace bw {

struct BallRoute {
  std::vector<engine::Vector3> points;
  float curTime = 0.0f;

  // Adds the frame time; true when a ball is due, and the timer restarts at 0.
  bool Tick(float deltaTime, float intervalTime);
};

// The world positions of the node's direct children, in sibling order.
std::vector<engine::Vector3> ReadRoute(const engine::Transform* node);

// A pooled ball at the route's first point, under parent, running the route in
// 5 s as straight segments; it goes back to the pool at the end.
void LaunchBall(std::string_view group, std::string_view name, engine::Transform& parent,
                std::span<const engine::Vector3> route);

}  // namespace bw
