/*
 * Launches balls along three routes, each with its own timer. Load sets the timers and nodes,
 * Awake reads the route points from splineRoot, and Update ticks the timers and launches a ball
 * when one fires.
 */
#include "scene/ball_ani_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw {

void BallAniProxy::Load(const engine::TemplateFields& fields) {
  root_1 = fields.GetObjectRef("root_1");
  root_2 = fields.GetObjectRef("root_2");
  splineRoot = fields.GetObjectRef("splineRoot");
  // A missing field keeps the staggered default of 0, 0.7 or 1.4.
  spline_1.curTime = fields.GetFloat("curTime_1", spline_1.curTime);
  spline_2.curTime = fields.GetFloat("curTime_2", spline_2.curTime);
  spline_3.curTime = fields.GetFloat("curTime_3", spline_3.curTime);
  intervalTime = fields.GetFloat("intervalTime", intervalTime);
  Speed = fields.GetFloat("Speed", Speed);
}

void BallAniProxy::Awake() {
  if (!splineRoot) return;
  const engine::Transform& routes = splineRoot->transform();
  spline_1.points = ReadRoute(routes.Find("Spline_1"));
  spline_2.points = ReadRoute(routes.Find("Spline_2"));
  spline_3.points = ReadRoute(routes.Find("Spline_3"));
}

void BallAniProxy::Update() {
  bool shown = (root_1 && root_1->activeInHierarchy()) || (root_2 && root_2->activeInHierarchy());
  // While both roots are hidden the routes receive no time, so their timers wait instead of
  // catching up later.
  if (!shown) return;
  float dt = engine::Time::deltaTime();
  for (BallRoute* route : {&spline_1, &spline_2, &spline_3})
    if (route->Tick(dt, intervalTime)) LaunchBall("Other", "Ball", transform(), route->points);
}

}  // namespace bw
