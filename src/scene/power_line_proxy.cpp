/*
 * Gives the two routes their clocks in Load and their points in Awake, then ticks both in Update
 * with one shared interval; a route whose Tick returns true sends a ball along its points.
 */
#include "scene/power_line_proxy.h"

#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw {

void PowerLineProxy::Load(const engine::TemplateFields& fields) {
  // Separate start values let the two routes launch at different moments.
  spline_1.curTime = fields.GetFloat("curTime_1", spline_1.curTime);
  spline_2.curTime = fields.GetFloat("curTime_2", spline_2.curTime);
  intervalTime = fields.GetFloat("intervalTime", intervalTime);
  Speed = fields.GetFloat("Speed", Speed);
}

void PowerLineProxy::Awake() {
  spline_1.points = ReadRoute(transform().Find("1"));
  spline_2.points = ReadRoute(transform().Find("2"));
}

void PowerLineProxy::Update() {
  float dt = engine::Time::deltaTime();
  for (BallRoute* route : {&spline_1, &spline_2})
    if (route->Tick(dt, intervalTime)) LaunchBall("Particle", "Power2", transform(), route->points);
}

}  // namespace bw
