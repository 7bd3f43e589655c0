/*
 * Follows a list of waypoints toward a destination, one frame at a time. Setting a destination
 * only raises a flag; the next update runs the search, then walks, then tests for arrival. The
 * index next_ splits the path into waypoints passed and waypoints ahead, and every search resets
 * it.
 */
#include "engine/pathfinding/path_agent.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/scene/game_object.h"
#include "engine/scene/time.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

namespace {

float FlatDistance(Vector3 a, Vector3 b) {
  float dx = b.x - a.x, dz = b.z - a.z;
  return std::sqrt(dx * dx + dz * dz);
}

}  // namespace

void PathAgent::Load(const TemplateFields& fields) {
  maxSpeed_ = fields.GetFloat("maxSpeed", maxSpeed_);
  arriveDistance_ = fields.GetFloat("arriveDistance", arriveDistance_);
  rotationSpeed_ = fields.GetFloat("rotationSpeed", rotationSpeed_);
  canMove_ = fields.GetBool("canMove", canMove_);
}

void PathAgent::SetDestination(Vector3 destination) {
  destination_ = destination;
  hasDestination_ = true;
  pathPending_ = true;
  hasArrived_ = false;
}

void PathAgent::SearchPath() {
  if (!hasDestination_) return;
  pathPending_ = false;
  hasArrived_ = false;
  next_ = 0;
  GridGraph* graph = GridGraph::Active();
  if (!graph) {
    Debug::LogWarning("PathAgent " + gameObject().name() + ": no grid graph, walking straight");
    path_ = {destination_};
    return;
  }
  path_ = graph->FindPath(transform().position(), destination_).points;
  // The graph gives no points when it has no walkable cell. Update skips an empty path, so the
  // agent's own position stands in and arrival can still be reported.
  if (path_.empty()) path_ = {transform().position()};
}

std::vector<Vector3> PathAgent::remainingPath() const {
  if (next_ >= path_.size()) return {};
  return std::vector<Vector3>(path_.begin() + static_cast<long>(next_), path_.end());
}

void PathAgent::Update() {
  if (pathPending_) SearchPath();
  if (!hasDestination_ || hasArrived_ || path_.empty()) return;
  if (canMove_ && !isStopped_) Walk(maxSpeed_ * Time::deltaTime());
  // The walk stops at the arrive distance; allow for its rounding.
  if (FlatDistance(transform().position(), path_.back()) <= arriveDistance_ + 1e-4f) {
    hasArrived_ = true;
    next_ = path_.size();
  }
}

void PathAgent::Walk(float distance) {
  Transform& t = transform();
  Vector3 pos = t.position();
  Vector3 heading;
  // Distance left over at a waypoint carries into the next leg: with 0.5 to walk and a corner 0.2
  // ahead, 0.3 is spent beyond the corner.
  while (distance > 0.0f && next_ < path_.size()) {
    Vector3 target{path_[next_].x, pos.y, path_[next_].z};
    bool last = next_ + 1 == path_.size();
    // The last waypoint is approached only to the arrive distance.
    float stopShort = last ? arriveDistance_ : 0.0f;
    float gap = FlatDistance(pos, target);
    // A gap near zero would break the division, so the previous heading is kept.
    if (gap > 1e-6f) heading = (target - pos) / gap;
    // The lower bound of 0 keeps an agent already inside the arrive distance from being pushed
    // backwards.
    float travel = std::fmin(distance, std::fmax(gap - stopShort, 0.0f));
    pos += heading * travel;
    distance -= travel;
    // Travel can be 0 here, so without this exit the loop might never end; Update moves next_ past
    // the last waypoint on arrival.
    if (last) break;
    if (gap - travel <= 1e-4f) ++next_;
  }
  t.SetPosition(pos);
  if (rotationSpeed_ > 0.0f && heading != Vector3::zero()) {
    Quaternion goal = Quaternion::LookRotation(heading);
    t.SetRotation(Quaternion::RotateTowards(t.rotation(), goal, rotationSpeed_ * Time::deltaTime()));
  }
}

}  // namespace bw::engine
