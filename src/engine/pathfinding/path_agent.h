// Walks its object along grid paths on the horizontal plane at up to maxSpeed
// units per second of scaled time, turning toward the way it goes. A new
// destination is searched on the next Update (or at once with SearchPath); the
// agent stops within arriveDistance of the path's end and reports arrival.
// It moves only while canMove and not stopped; setting a destination changes
// neither flag.
#pragma once

#include <vector>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace bw::engine {

class TemplateFields;

class PathAgent : public Component {
 public:
  float maxSpeed() const { return maxSpeed_; }
  void SetMaxSpeed(float speed) { maxSpeed_ = speed; }
  float arriveDistance() const { return arriveDistance_; }
  void SetArriveDistance(float distance) { arriveDistance_ = distance; }
  // Degrees per second of the turn toward travel; 0 keeps the heading.
  float rotationSpeed() const { return rotationSpeed_; }
  void SetRotationSpeed(float degreesPerSecond) { rotationSpeed_ = degreesPerSecond; }

  bool canMove() const { return canMove_; }
  void SetCanMove(bool canMove) { canMove_ = canMove; }
  bool isStopped() const { return isStopped_; }
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }

  Vector3 destination() const { return destination_; }
  void SetDestination(Vector3 destination);
  void SearchPath();

  bool hasDestination() const { return hasDestination_; }
  bool pathPending() const { return pathPending_; }
  // True from reaching the end of the path for the current destination until the next one is set.
  bool hasArrived() const { return hasArrived_; }
  // Waypoints still ahead, nearest first.
  std::vector<Vector3> remainingPath() const;

  // Template fields: "maxSpeed", "arriveDistance", "rotationSpeed", "canMove".
  void Load(const TemplateFields& fields);

  void Update() override;

 private:
  void Walk(float distance);

  float maxSpeed_ = 3.0f;
  float arriveDistance_ = 0.2f;
  float rotationSpeed_ = 360.0f;
  bool canMove_ = true;
  bool isStopped_ = false;
  Vector3 destination_;
  bool hasDestination_ = false;
  bool pathPending_ = false;
  bool hasArrived_ = false;
  std::vector<Vector3> path_;
  size_t next_ = 0;
};

}  // namespace bw::engine
