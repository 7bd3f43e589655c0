// Steps the enabled animators of one scene in its Animation phase, with each
// animator's own frame time (scaled, or unscaled for UI that must run while
// the game is paused). Also tells animators when a node they drive is
// destroyed, so no clip writes into a freed node.
#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene.h"

namespace bw::engine {

class Animator;

class AnimatorSystem final : public FrameSystem {
 public:
  // The system of that scene: made on first use and registered with the scene.
  // Never freed, so an animator can always reach it.
  static AnimatorSystem& For(Scene& scene);

  void Step() override;
  void OnObjectDestroyed(GameObject& object) override;
  // Animators being stepped.
  std::size_t count() const { return count_; }

 private:
  friend class Animator;
  explicit AnimatorSystem(Scene& scene) : scene_(&scene) {}

  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Track(const Transform& node, Animator& animator);
  void Untrack(const Transform& node, Animator& animator);
  // A clip event being delivered; the handlers it calls may free its animator.
  struct Delivery {
    Animator* animator;
    Delivery* outer;
    bool alive = true;
  };
  // The animator goes away: every delivery of its events stops at once.
  void Forget(Animator& animator);

  Scene* scene_;
  std::vector<Animator*> animators_;  // null where one was removed during a step
  std::size_t count_ = 0;
  bool stepping_ = false;
  Delivery* delivering_ = nullptr;  // innermost delivery under way
  using NodeMap = std::unordered_multimap<const Transform*, Animator*>;
  NodeMap nodes_;
  // Entries untracked, kept for the next Track: pooled animators rebind on every reuse.
  std::vector<NodeMap::node_type> spare_;
};

}  // namespace bw::engine
