/*
 * Reads a route from a template node, times the launches and sends pooled balls along the points.
 * A caller keeps points and timer in a BallRoute and launches when Tick returns true.
 */
#include "scene/route_ball.h"

#include "core/object_pool.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tweens.h"

namespace bw {

namespace {

constexpr float kRunTime = 5.0f;
constexpr int kPathResolution = 10;

}  // namespace

bool BallRoute::Tick(float deltaTime, float intervalTime) {
  curTime += deltaTime;
  if (curTime < intervalTime) return false;
  // Time beyond the interval is dropped: with an interval of 1 s, 0.9 plus a 0.3 s frame restarts
  // at 0, not 0.2.
  curTime = 0.0f;
  return true;
}

std::vector<engine::Vector3> ReadRoute(const engine::Transform* node) {
  std::vector<engine::Vector3> points;
  if (!node) return points;
  for (const engine::Transform* child : node->children()) points.push_back(child->position());
  return points;
}

void LaunchBall(std::string_view group, std::string_view name, engine::Transform& parent,
                std::span<const engine::Vector3> route) {
  // An empty route has no first point, so it is refused before a ball leaves the pool.
  if (route.empty()) return;
  engine::GameObject* ball = ObjectPool::Instance().Get(group, name, false);
  if (!ball) return;
  ball->transform().SetPosition(route.front());
  ball->transform().SetParent(&parent, true);
  engine::PathOptions options;
  options.type = engine::PathType::Linear;
  options.resolution = kPathResolution;
  engine::Tweens::Path(ball->transform(), route, kRunTime, options)
      .SetEase(engine::Ease::Linear)
      .OnComplete([ball] { ObjectPool::Instance().Recycle(ball, false, true); });
}

}  // namespace bw
