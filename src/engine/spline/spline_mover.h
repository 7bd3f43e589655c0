// Moves its object along a spline path at a speed in units per second of
// scaled time, in the scene's Animation phase. The end callback fires once per
// run: when the mover first reaches the end after a Restart (or after it was
// created).
#pragma once

#include <functional>

#include "engine/math/vector3.h"
#include "engine/scene/component.h"

namespace bw::engine {

class SplinePath;
class TemplateFields;

class SplineMover : public Component {
 public:
  SplineMover();
  ~SplineMover() override;

  SplinePath* spline() const { return spline_; }
  // Keeps the percent; the object moves there on the next step or jump.
  void SetSpline(SplinePath* spline) { spline_ = spline; }
  float speed() const { return speed_; }
  void SetSpeed(float unitsPerSecond) { speed_ = unitsPerSecond; }
  // Only a following mover advances.
  bool follow() const { return follow_; }
  void SetFollow(bool follow) { follow_ = follow; }
  // Turns the object's +z along the direction of travel.
  bool faceDirection() const { return faceDirection_; }
  void SetFaceDirection(bool face) { faceDirection_ = face; }

  double percent() const { return percent_; }
  // Jumps to the percent (clamped to [0, 1]) and places the object there at once.
  void SetPercent(double percent);
  // Starts a new run at the percent: the end callback is armed again.
  void Restart(double percent = 0.0);
  // Re-reads the path's control points and places the object on the new curve.
  void Rebuild();
  // The object shows at `shown` now and glides onto its place on the path over
  // `seconds` while it moves on, so a switch to another path does not pop.
  void BlendFrom(Vector3 shown, float seconds);

  std::function<void()> onEndReached;

  // Template fields: "spline" (path to a node with a SplinePath), "speed",
  // "follow", "faceDirection".
  void Load(const TemplateFields& fields);

  // One step of the given scaled time: advance, place, and report the end.
  void Advance(float deltaTime);

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Place();

  SplinePath* spline_ = nullptr;
  float speed_ = 1.0f;
  bool follow_ = true;
  bool faceDirection_ = false;
  double percent_ = 0.0;
  bool endArmed_ = true;
  Vector3 blendOffset_;  // from the place on the path to where the object showed
  float blendTime_ = 0.0f, blendLeft_ = 0.0f;
};

}  // namespace bw::engine
