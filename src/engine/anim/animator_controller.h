// A state machine an Animator runs: parameters, and layers of states that each
// play one clip, with transitions between them. Loaded from "Anim/<name>.json":
//   {"parameters": [{"name": "Open", "type": "bool" | "trigger" | "float", "default": ...}],
//    "layers": [{"name": "Base", "default": "Idle",
//      "states": [{"name": "Idle", "speed": 1, "length": 1, "loop": true,
//        "curves": [{"path": "Label", "property": "position" | "rotation" | "scale" |
//                    "active" | "color" | "alpha", "interpolation": "linear" | "step" | "smooth",
//                    "keys": [{"time": 0, "value": [0, 0, 0]}, ...]}],
//        "events": [{"time": 0.5, "function": "ProcessActionEvent"}]}],
//      "transitions": [{"from": "Idle" | "any", "to": "Open", "exitTime": 0.9, "offset": 0,
//        "conditions": [{"parameter": "Open", "mode": "if" | "ifNot" | "greater" | "less",
//                        "threshold": 0}]}]}]}
// A file with a single layer may put that layer's keys at the top instead of "layers".
// Transitions switch at once (no blending). Of the transitions that may fire,
// those from any state are tried first, then in file order.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"

namespace bw::engine {

enum class AnimatorParameterType : uint8_t { Float, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Bool;
  float defaultValue = 0.0f;  // bools and triggers: 0 or 1
};

enum class ConditionMode : uint8_t { If, IfNot, Greater, Less };

struct AnimatorCondition {
  int parameter = 0;
  ConditionMode mode = ConditionMode::If;
  float threshold = 0.0f;
};

struct AnimatorTransition {
  static constexpr int kAnyState = -1;
  int from = kAnyState;
  int to = 0;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1.0f;  // normalized time of the source state, loops counted
  float offset = 0.0f;    // normalized start time in the destination state
};

struct AnimatorState {
  std::string name;
  float speed = 1.0f;
  AnimationClip clip;
  int firstCurve = 0;  // index of the clip's first curve among all the controller's curves
};

struct AnimatorLayer {
  std::string name;
  int defaultState = 0;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;
};

class AnimatorController {
 public:
  // Numbers the curves and puts any-state transitions first.
  static std::shared_ptr<const AnimatorController> Create(std::string name,
                                                          std::vector<AnimatorParameter> parameters,
                                                          std::vector<AnimatorLayer> layers);
  // Null after an error line when the text is no JSON object; entries that
  // make no sense are dropped with a warning and the rest kept.
  static std::shared_ptr<const AnimatorController> Parse(std::string_view json, std::string_view name);
  // "<path>.json"; null and quiet when missing.
  static std::shared_ptr<const AnimatorController> LoadResource(std::string_view path);

  const std::string& name() const { return name_; }
  const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
  const std::vector<AnimatorLayer>& layers() const { return layers_; }
  int curveCount() const { return curveCount_; }
  // -1 when absent.
  int FindParameter(std::string_view name) const;
  int FindState(int layer, std::string_view name) const;

 private:
  AnimatorController() = default;

  std::string name_;
  std::vector<AnimatorParameter> parameters_;
  std::vector<AnimatorLayer> layers_;
  int curveCount_ = 0;
};

}  // namespace bw::engine
