/*
 * Assembles an immutable controller from its parts and finds parameters and states by name. Create
 * changes the object while it is still private to it, then hands it out as const; lookups return
 * the first match.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace bw::engine {

std::shared_ptr<const AnimatorController> AnimatorController::Create(
    std::string name, std::vector<AnimatorParameter> parameters, std::vector<AnimatorLayer> layers) {
  std::shared_ptr<AnimatorController> c(new AnimatorController());
  c->name_ = std::move(name);
  c->parameters_ = std::move(parameters);
  c->layers_ = std::move(layers);
  for (AnimatorLayer& layer : c->layers_) {
    for (AnimatorState& state : layer.states) {
      // Numbering runs on across states and layers: clips with 3, 2 and 4 curves start at 0, 3 and
      // 5, and the total is 9.
      state.firstCurve = c->curveCount_;
      c->curveCount_ += static_cast<int>(state.clip.curves.size());
    }
    // Stable, so file order holds within both groups.
    std::stable_partition(
        layer.transitions.begin(), layer.transitions.end(),
        [](const AnimatorTransition& t) { return t.from == AnimatorTransition::kAnyState; });
  }
  return c;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return -1;
}

int AnimatorController::FindState(int layer, std::string_view name) const {
  if (layer < 0 || layer >= static_cast<int>(layers_.size())) return -1;
  const auto& states = layers_[layer].states;
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace bw::engine
