// Steps every enabled spline mover in the Animation phase of each scene that
// holds one, and unhooks every mover, enabled or not, from a spline path that
// goes away.
#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace bw::engine {

class SplineMover;
class SplinePath;

class SplineMoverSystem final : public FrameSystem {
 public:
  // Created on first use and never destroyed: movers unregister from it late.
  static SplineMoverSystem& Instance();

  // A mover exists from Track to Untrack and is stepped from Add to Remove.
  void Track(SplineMover& mover) { all_.push_back(&mover); }
  void Untrack(SplineMover& mover);
  void Add(SplineMover& mover, Scene& scene);
  void Remove(SplineMover& mover);
  // Movers on that path lose it and stand still.
  void ForgetPath(const SplinePath& path);

  void Step() override;

 private:
  SplineMoverSystem() = default;

  std::vector<SplineMover*> all_;
  std::vector<SplineMover*> movers_;  // null where one was removed during a step
  bool stepping_ = false;
  bool holes_ = false;
};

}  // namespace bw::engine
