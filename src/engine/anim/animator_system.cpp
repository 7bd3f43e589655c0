/*
 * Keeps two registers for a scene: a dense list of animators to advance, and a map from transforms
 * to the animators that drive them. Each animator stores its own slot in the list, so removal
 * needs no search, and Add, Remove and Step must keep that number true. While a step runs, slots
 * are only blanked or appended, never moved.
 */
#include "engine/anim/animator_system.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/scene/time.h"

namespace bw::engine {

AnimatorSystem& AnimatorSystem::For(Scene& scene) {
  static auto* systems = new std::vector<AnimatorSystem*>();
  auto it =
      std::find_if(systems->begin(), systems->end(), [&](AnimatorSystem* s) { return s->scene_ == &scene; });
  AnimatorSystem* system = it != systems->end() ? *it : systems->emplace_back(new AnimatorSystem(scene));
  // Registering again is harmless, and needed when a new scene took the address
  // of one that was freed (its systems went with it).
  scene.AddSystem(FramePhase::Animation, system);
  return *system;
}

void AnimatorSystem::Add(Animator& animator) {
  if (animator.systemIndex_ >= 0) return;
  animator.systemIndex_ = static_cast<int>(animators_.size());
  animators_.push_back(&animator);
  ++count_;
}

void AnimatorSystem::Remove(Animator& animator) {
  const int index = animator.systemIndex_;
  if (index < 0) return;
  animator.systemIndex_ = -1;
  --count_;
  if (stepping_) {
    animators_[index] = nullptr;  // the step compacts when it ends
    return;
  }
  // The last animator fills the gap: removing B from [A, B, C] gives [A, C] with C at 1. When the
  // removed one is itself last, its index must stay -1, hence the check.
  Animator* last = animators_.back();
  animators_[index] = last;
  if (last != &animator) last->systemIndex_ = index;
  animators_.pop_back();
}

void AnimatorSystem::Step() {
  stepping_ = true;
  // Animators enabled during the step are appended and stepped in this frame too.
  for (size_t i = 0; i < animators_.size(); ++i) {
    // Read by index on each pass, as an Add during Advance may reallocate the list.
    Animator* a = animators_[i];
    if (!a) continue;
    a->Advance(a->updateMode() == Animator::UpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                     : Time::deltaTime());
  }
  stepping_ = false;
  // The counts differ only when a removal left nulls. [A, null, C] becomes [A, C] with C
  // renumbered to 1; writing in place works because kept never passes the slot being read.
  if (count_ == animators_.size()) return;
  size_t kept = 0;
  for (Animator* a : animators_) {
    if (!a) continue;
    a->systemIndex_ = static_cast<int>(kept);
    animators_[kept++] = a;
  }
  animators_.resize(kept);
}

void AnimatorSystem::Track(const Transform& node, Animator& animator) {
  if (spare_.empty()) {
    nodes_.emplace(&node, &animator);
    return;
  }
  NodeMap::node_type entry = std::move(spare_.back());
  spare_.pop_back();
  // The key of an extracted entry can be changed, so a rebind reuses its allocation.
  entry.key() = &node;
  entry.mapped() = &animator;
  nodes_.insert(std::move(entry));
}

void AnimatorSystem::Untrack(const Transform& node, Animator& animator) {
  auto [first, last] = nodes_.equal_range(&node);
  for (auto it = first; it != last; ++it)
    if (it->second == &animator) {
      spare_.push_back(nodes_.extract(it));
      return;
    }
}

void AnimatorSystem::OnObjectDestroyed(GameObject& object) {
  auto [first, last] = nodes_.equal_range(&object.transform());
  // ForgetNode must leave nodes_ alone: taking out the entry here would invalidate the iterator.
  for (auto it = first; it != last; ++it) it->second->ForgetNode(object.transform());
  nodes_.erase(first, last);
}

void AnimatorSystem::Forget(Animator& animator) {
  for (Delivery* d = delivering_; d; d = d->outer)
    if (d->animator == &animator) d->alive = false;
}

}  // namespace bw::engine
