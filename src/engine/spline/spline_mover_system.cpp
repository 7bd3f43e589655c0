/*
 * Steps the enabled movers with scaled time and keeps a second list that also holds the disabled
 * ones. The instance is never freed, so movers destroyed late in shutdown can still reach it.
 */
#include "engine/spline/spline_mover_system.h"

#include <algorithm>

#include "engine/scene/time.h"
#include "engine/spline/spline_mover.h"

namespace bw::engine {

SplineMoverSystem& SplineMoverSystem::Instance() {
  static auto* system = new SplineMoverSystem();
  return *system;
}

void SplineMoverSystem::Untrack(SplineMover& mover) {
  Remove(mover);
  if (auto it = std::find(all_.begin(), all_.end(), &mover); it != all_.end()) {
    *it = all_.back();
    all_.pop_back();
  }
}

void SplineMoverSystem::Add(SplineMover& mover, Scene& scene) {
  movers_.push_back(&mover);
  // Runs on each enable; the scene ignores a system it already has.
  scene.AddSystem(FramePhase::Animation, this);
}

void SplineMoverSystem::Remove(SplineMover& mover) {
  auto it = std::find(movers_.begin(), movers_.end(), &mover);
  if (it == movers_.end()) return;
  // Erasing during a step would shift entries under the index loop, so Step removes the holes
  // afterwards.
  if (stepping_) {
    *it = nullptr;
    holes_ = true;
  } else {
    movers_.erase(it);
  }
}

// Goes through all_ because a disabled mover can hold the path too.
void SplineMoverSystem::ForgetPath(const SplinePath& path) {
  for (SplineMover* m : all_)
    if (m->spline() == &path) m->SetSpline(nullptr);
}

void SplineMoverSystem::Step() {
  const float dt = Time::deltaTime();
  stepping_ = true;
  // Index loop: end callbacks recycle movers and start new ones.
  for (size_t i = 0; i < movers_.size(); ++i)
    if (SplineMover* m = movers_[i]) m->Advance(dt);
  stepping_ = false;
  if (holes_) std::erase(movers_, nullptr);
  holes_ = false;
}

}  // namespace bw::engine
