// Plays an animator controller on the object it sits on. Node paths are
// resolved once, at the first step after a controller is set (or at Rebind);
// a frame then costs no look-up and no allocation. On every state change, the
// values the new states do not animate go back to what they were when bound.
// Clip events call OnAnimationEvent(name) on the components of this object.
// Enabling the animator (or activating its object) restarts every layer in its
// default state; parameters keep their values.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/scene/component.h"

namespace bw::engine {

class AnimatorSystem;
class IColorTarget;
class TemplateFields;

class Animator : public Component {
 public:
  enum class UpdateMode : uint8_t { Normal, UnscaledTime };
  // Play's default time: a state already playing goes on, another starts at 0.
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  ~Animator() override;

  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }
  float speed() const { return speed_; }
  // Multiplies every state's own speed; negative speeds hold the pose.
  void SetSpeed(float speed) { speed_ = speed; }
  UpdateMode updateMode() const { return updateMode_; }
  void SetUpdateMode(UpdateMode mode) { updateMode_ = mode; }

  // Switches the layer (-1: the first layer that has the state) to the state at
  // the normalized time; the pose shows at the next step.
  void Play(std::string_view stateName, int layer = -1, float normalizedTime = kKeepTime);
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  // Stays set until a transition that tests it fires.
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);

  // Rewinds: puts back the values captured when the nodes were bound, resolves
  // the node paths again, returns parameters and layers to their defaults and
  // shows the first frame of the default states at once.
  void Rebind();

  int layerCount() const { return static_cast<int>(layers_.size()); }
  // Empty when the layer plays nothing.
  std::string_view GetCurrentStateName(int layer = 0) const;
  // Time in the current state in loops: 2.25 is a quarter into the third loop.
  // A finished state that does not loop stays at 1.
  float GetNormalizedTime(int layer = 0) const;
  bool IsInState(int layer, std::string_view stateName) const {
    return GetCurrentStateName(layer) == stateName;
  }

  // Template fields: "controller" (resource path, "Anim/<name>"), "speed",
  // "updateMode" ("Normal" or "UnscaledTime").
  void Load(const TemplateFields& fields);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class AnimatorSystem;

  struct Binding {
    Transform* node = nullptr;  // null once the node is destroyed
    IColorTarget* color = nullptr;
    AnimProperty property = AnimProperty::Position;
    float defaults[4] = {0, 0, 0, 0};

    void Capture();
    void Apply(const float value[4]);
  };
  struct Layer {
    int state = -1;
    float time = 0.0f;  // seconds into the current loop
    int64_t loops = 0;
    uint32_t generation = 0;    // grows with every state change
    bool enteredEvents = true;  // events at the entry time still to fire
  };

  void Advance(float deltaTime);
  // False when the animator was destroyed or disabled by an event handler.
  bool AdvanceLayer(int layer, float step);
  bool FireEvents(int layer, uint32_t generation, double from, double to, bool inclusive);
  bool Dispatch(std::string_view functionName);
  bool TryTransition(int layer);
  void Enter(int layer, int state, float normalizedTime);
  void ResetLayers();
  void ResetParameters();
  void Bind();
  void Unbind();
  void ForgetNode(const Transform& node);
  void Sample();
  void RestoreUnanimated();
  int Parameter(std::string_view name, bool wantsFloat) const;
  const AnimatorState* CurrentState(int layer) const;

  std::shared_ptr<const AnimatorController> controller_;
  float speed_ = 1.0f;
  UpdateMode updateMode_ = UpdateMode::Normal;
  std::vector<float> parameters_;
  std::vector<Layer> layers_;
  std::vector<Binding> bindings_;
  std::vector<int> curveBinding_;  // per controller curve: index into bindings_, or -1
  std::vector<uint8_t> animated_;  // per binding, scratch for RestoreUnanimated
  bool bound_ = false;
  uint32_t epoch_ = 0;        // grows when the controller is replaced or rebound
  bool stateChanged_ = true;  // restore unanimated values at the next sample
  bool needsSample_ = true;
  AnimatorSystem* system_ = nullptr;
  int systemIndex_ = -1;
};

}  // namespace bw::engine
