/*
 * Turns child positions into a curve, on first use or on Rebuild, and unhooks movers when
 * destroyed.
 */
#include "engine/spline/spline_path.h"

#include <vector>

#include "engine/scene/transform.h"
#include "engine/spline/spline_mover_system.h"

namespace bw::engine {

void SplinePath::Rebuild() {
  points_.clear();
  for (const Transform* child : transform().children()) points_.push_back(child->position());
  spline_.Build(points_);
  built_ = true;
}

void SplinePath::OnDestroy() { SplineMoverSystem::Instance().ForgetPath(*this); }

const CatmullRomSpline& SplinePath::spline() const {
  // A build without children counts too, so nodes added later need a Rebuild.
  if (!built_) const_cast<SplinePath*>(this)->Rebuild();
  return spline_;
}

}  // namespace bw::engine
