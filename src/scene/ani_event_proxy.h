// Relays the animation events of a clip to whoever listens: the arm's clip
// spawns products, a machine's clip processes them, a hit mark's clip removes
// the mark.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace bw {

class AniEventProxy : public engine::Component {
 public:
  std::function<void()> process;
  std::function<void()> Produce;

  void ProcessActionEvent();
  void ProduceActionEvent();
  // Returns the scene object of this node's parent to the object pool.
  void RecycleAttack();

  void OnAnimationEvent(std::string_view name) override;
};

}  // namespace bw
