// A spline path component: its control points are the world positions of its
// direct children, in sibling order, read when the path is first used and
// again on every Rebuild (after the nodes or the path's object moved). Movers
// on a path that is destroyed lose it and stand still.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/spline/catmull_rom_spline.h"

namespace bw::engine {

class SplinePath : public Component {
 public:
  void Rebuild();
  const CatmullRomSpline& spline() const;

  float length() const { return spline().length(); }
  Vector3 EvaluatePosition(double percent) const { return spline().Evaluate(percent); }
  Vector3 EvaluateDirection(double percent) const { return spline().EvaluateDirection(percent); }
  double Project(Vector3 point) const { return spline().Project(point); }

  void OnDestroy() override;

 private:
  mutable CatmullRomSpline spline_;
  std::vector<Vector3> points_;  // kept: movers rebuild the path for every product
  mutable bool built_ = false;
};

}  // namespace bw::engine
