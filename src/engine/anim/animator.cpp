/*
 * Steps a controller's layers: each one may take a transition, then moves its clip time and sends
 * the events it passed, and at the end the curve values are written to the nodes. Bind maps curves
 * to shared bindings and captures the values that RestoreUnanimated later puts back. Event
 * handlers may change anything in the middle of a step. A layer's generation reveals a new state,
 * epoch_ a replaced or rebound controller, and a delivery record on the stack a destroyed
 * animator.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/anim/animator_system.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"
#include "engine/tween/color_target.h"

namespace bw::engine {

namespace {

// Beyond this many whole loops in one step, the extra loops raise no events.
constexpr int64_t kMaxEventLoopsPerStep = 64;
// Keeps the loop counter far from overflow whatever time is asked for.
constexpr float kMaxNormalizedTime = 1e6f;

// Pooled objects bind again and again; one line per fault is enough.
void WarnOnce(const std::string& line) {
  // The set is never deleted, so a warning raised while static objects are being destroyed can
  // still use it.
  static auto* seen = new std::set<std::string>();
  if (seen->insert(line).second) Debug::LogWarning(line);
}

IColorTarget* FindColorTarget(const GameObject& go) {
  // With several colour targets on one object, the first live one in component order is used.
  for (const auto& c : go.components())
    if (!c->destroyed())
      if (auto* target = dynamic_cast<IColorTarget*>(c.get())) return target;
  return nullptr;
}

}  // namespace

// Fills only the floats the property uses. For Color and Alpha, Bind has already made sure that
// color is set.
void Animator::Binding::Capture() {
  switch (property) {
    case AnimProperty::Position: {
      Vector3 v = node->localPosition();
      defaults[0] = v.x, defaults[1] = v.y, defaults[2] = v.z;
      break;
    }
    case AnimProperty::Rotation: {
      Vector3 v = node->localEulerAngles();
      defaults[0] = v.x, defaults[1] = v.y, defaults[2] = v.z;
      break;
    }
    case AnimProperty::Scale: {
      Vector3 v = node->localScale();
      defaults[0] = v.x, defaults[1] = v.y, defaults[2] = v.z;
      break;
    }
    case AnimProperty::Active:
      defaults[0] = node->gameObject().activeSelf() ? 1.0f : 0.0f;
      break;
    case AnimProperty::Color: {
      Color c = color->GetColor();
      defaults[0] = c.r, defaults[1] = c.g, defaults[2] = c.b, defaults[3] = c.a;
      break;
    }
    case AnimProperty::Alpha:
      defaults[0] = color->GetColor().a;
      break;
  }
}

void Animator::Binding::Apply(const float v[4]) {
  // ForgetNode clears node and color together, so this one test covers both pointers.
  if (!node) return;
  switch (property) {
    case AnimProperty::Position:
      node->SetLocalPosition({v[0], v[1], v[2]});
      break;
    case AnimProperty::Rotation:
      node->SetLocalEulerAngles({v[0], v[1], v[2]});
      break;
    case AnimProperty::Scale:
      node->SetLocalScale({v[0], v[1], v[2]});
      break;
    case AnimProperty::Active:
      // A linear curve from 0 to 1 therefore switches the object on halfway between its keys.
      node->gameObject().SetActive(v[0] >= 0.5f);
      break;
    case AnimProperty::Color:
      color->SetColor({v[0], v[1], v[2], v[3]});
      break;
    case AnimProperty::Alpha: {
      // The colour is read afresh so that red, green and blue keep whatever other code has set.
      Color c = color->GetColor();
      c.a = v[0];
      color->SetColor(c);
      break;
    }
  }
}

// system_ is null if the animator was neither enabled nor bound. Unbind needs system_ to untrack
// nodes and does nothing when OnDestroy has already run it.
Animator::~Animator() {
  if (!system_) return;
  system_->Remove(*this);
  Unbind();
  system_->Forget(*this);
}

void Animator::OnEnable() {
  system_ = &AnimatorSystem::For(gameObject().scene());
  system_->Add(*this);
  ResetLayers();
}

// Bindings and their captured defaults survive, so enabling again does not take an animated pose
// for the original one.
void Animator::OnDisable() {
  if (system_) system_->Remove(*this);
}

void Animator::OnDestroy() {
  Unbind();
  if (system_) system_->Forget(*this);
}

// Setting the same controller again changes nothing and does not restart it. Otherwise the raised
// epoch_ stops a step that is still running, and the next step binds anew. Values the old clips
// left on the nodes stay there and become the new defaults.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  if (controller == controller_) return;
  Unbind();
  ++epoch_;
  controller_ = std::move(controller);
  layers_.assign(controller_ ? controller_->layers().size() : 0, Layer{});
  ResetParameters();
  ResetLayers();
}

void Animator::ResetParameters() {
  parameters_.clear();
  if (!controller_) return;
  for (const AnimatorParameter& p : controller_->parameters()) parameters_.push_back(p.defaultValue);
}

void Animator::ResetLayers() {
  if (!controller_) return;
  for (size_t i = 0; i < layers_.size(); ++i) {
    const AnimatorLayer& layer = controller_->layers()[i];
    // A layer without states gets -1, which the step, CurrentState and sampling all skip.
    Enter(static_cast<int>(i), layer.states.empty() ? -1 : layer.defaultState, 0.0f);
  }
}

// Entering the state already playing also raises generation, so an event loop in progress notices
// the restart. For a looping clip of 4 seconds, a normalized time of 2.25 becomes 2 loops and 1
// second; without looping it is cut to 1, the end of the clip.
void Animator::Enter(int layer, int state, float normalizedTime) {
  Layer& l = layers_[layer];
  l.state = state;
  ++l.generation;
  l.enteredEvents = true;
  l.loops = 0;
  l.time = 0.0f;
  stateChanged_ = true;
  needsSample_ = true;
  if (state < 0) return;
  const AnimationClip& clip = controller_->layers()[layer].states[state].clip;
  float t = normalizedTime > 0.0f ? std::min(normalizedTime, kMaxNormalizedTime) : 0.0f;  // NaN too
  if (clip.loop && clip.length > 0.0f) {
    float whole = std::floor(t);
    l.loops = static_cast<int64_t>(whole);
    l.time = (t - whole) * clip.length;
  } else {
    l.time = std::min(t, 1.0f) * clip.length;
  }
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
  if (!controller_) {
    WarnOnce("Animator on " + transform().Path() + ": no controller to play \"" + std::string(stateName) +
             "\"");
    return;
  }
  int state = -1;
  if (layer < 0) {
    for (int i = 0; i < layerCount() && state < 0; ++i)
      if ((state = controller_->FindState(i, stateName)) >= 0) layer = i;
  } else {
    state = controller_->FindState(layer, stateName);
  }
  if (state < 0) {
    WarnOnce("Animator on " + transform().Path() + ": no state \"" + std::string(stateName) + "\" in " +
             controller_->name());
    return;
  }
  // Minus infinity arrives unchanged, so the exact comparison holds. An explicit time, even 0,
  // restarts a state that is already playing.
  if (normalizedTime == kKeepTime) {
    if (layers_[layer].state == state) return;
    normalizedTime = 0.0f;
  }
  Enter(layer, state, normalizedTime);
}

// Every type other than Float counts as a flag, stored as 0 or 1 in the same float array. That is
// why SetTrigger can simply call SetBool. An unknown name or wrong type warns once and gives -1,
// which setters ignore and getters turn into false or 0.
int Animator::Parameter(std::string_view name, bool wantsFloat) const {
  int index = controller_ ? controller_->FindParameter(name) : -1;
  if (index < 0) {
    WarnOnce("Animator on " + transform().Path() + ": no parameter \"" + std::string(name) + "\"");
    return -1;
  }
  bool isFloat = controller_->parameters()[index].type == AnimatorParameterType::Float;
  if (isFloat != wantsFloat) {
    WarnOnce("Animator on " + transform().Path() + ": parameter \"" + std::string(name) +
             "\" is of another type");
    return -1;
  }
  return index;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int i = Parameter(name, false); i >= 0) parameters_[i] = value ? 1.0f : 0.0f;
}

bool Animator::GetBool(std::string_view name) const {
  int i = Parameter(name, false);
  return i >= 0 && parameters_[i] != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
  if (int i = Parameter(name, true); i >= 0) parameters_[i] = value;
}

float Animator::GetFloat(std::string_view name) const {
  int i = Parameter(name, true);
  return i >= 0 ? parameters_[i] : 0.0f;
}

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }

void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

const AnimatorState* Animator::CurrentState(int layer) const {
  if (!controller_ || layer < 0 || layer >= layerCount() || layers_[layer].state < 0) return nullptr;
  return &controller_->layers()[layer].states[layers_[layer].state];
}

std::string_view Animator::GetCurrentStateName(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  return s ? std::string_view(s->name) : std::string_view();
}

float Animator::GetNormalizedTime(int layer) const {
  const AnimatorState* s = CurrentState(layer);
  if (!s) return 0.0f;
  const Layer& l = layers_[layer];
  // A clip without length counts as finished, which lets exit times up to 1 pass and avoids
  // dividing by zero.
  if (s->clip.length <= 0.0f) return 1.0f;
  return static_cast<float>(l.loops) + l.time / s->clip.length;
}

void Animator::Advance(float deltaTime) {
  if (!controller_ || layers_.empty()) return;
  // An event handler may replace the controller: keep this one alive until the step ends.
  std::shared_ptr<const AnimatorController> hold = controller_;
  const uint32_t epoch = epoch_;
  if (!bound_) Bind();
  // A speed of zero or less gives a step of 0, but transitions are still tested and pending entry
  // events still fire.
  float scaled = speed_ > 0.0f ? deltaTime * speed_ : 0.0f;
  for (int i = 0; i < layerCount(); ++i) {
    if (layers_[i].state < 0) continue;
    // Tested before time moves, so a newly entered state already advances by this step's time.
    TryTransition(i);
    // The order of the two tests matters: after false the animator may be destroyed, and epoch_
    // must not be read. When epoch_ has changed, the remaining layers belong to a new setup that
    // this step must not move.
    if (!AdvanceLayer(i, scaled) || epoch_ != epoch) return;
  }
  if (needsSample_) Sample();
}

// Takes the first transition in list order whose tests all pass, so the order in the controller is
// the priority.
bool Animator::TryTransition(int layer) {
  Layer& l = layers_[layer];
  const float normalized = GetNormalizedTime(layer);
  const auto& params = controller_->parameters();
  for (const AnimatorTransition& t : controller_->layers()[layer].transitions) {
    // An any-state transition to the current state is skipped; otherwise it would restart that
    // state at each step while its conditions hold.
    if (t.from == AnimatorTransition::kAnyState ? t.to == l.state : t.from != l.state) continue;
    // Loops count here: an exit time of 1.5 on a looping clip opens in the middle of the second
    // loop and stays open.
    if (t.hasExitTime && normalized < t.exitTime) continue;
    // Starts true, so a transition without conditions depends on its exit time alone, or fires at
    // once if it has none.
    bool holds = true;
    for (const AnimatorCondition& c : t.conditions) {
      float v = parameters_[c.parameter];
      switch (c.mode) {
        case ConditionMode::If:
          holds = v != 0.0f;
          break;
        case ConditionMode::IfNot:
          holds = v == 0.0f;
          break;
        case ConditionMode::Greater:
          holds = v > c.threshold;
          break;
        case ConditionMode::Less:
          holds = v < c.threshold;
          break;
      }
      if (!holds) break;
    }
    if (!holds) continue;
    // Triggers are used up only by the transition that is taken; one tested by a rejected
    // transition stays set for later steps.
    for (const AnimatorCondition& c : t.conditions)
      if (params[c.parameter].type == AnimatorParameterType::Trigger) parameters_[c.parameter] = 0.0f;
    Enter(layer, t.to, t.offset);
    return true;
  }
  return false;
}

bool Animator::AdvanceLayer(int layer, float scaled) {
  Layer& l = layers_[layer];
  const AnimatorState& state = controller_->layers()[layer].states[l.state];
  const AnimationClip& clip = state.clip;
  const double step = state.speed > 0.0f ? static_cast<double>(scaled) * state.speed : 0.0;
  // Events exactly at the start time fire only in the first step after entering. Later steps leave
  // them out, because the step before ended on that time and has already sent them.
  const bool inclusive = l.enteredEvents;
  // Copied by value, since a handler may raise the layer's own counter or replace layers_
  // altogether.
  const uint32_t generation = l.generation;
  l.enteredEvents = false;
  if (step > 0.0) needsSample_ = true;
  const double from = l.time, to = from + step, length = clip.length;
  // The new time is set before any event runs, so a handler that plays
  // another state is not undone afterwards.
  if (!clip.loop || length <= 0.0) {
    // Once the time rests at the length, the start is excluded in later steps, so an event at the
    // very end fires once.
    l.time = static_cast<float>(std::min(to, length));
    return FireEvents(layer, generation, from, to, inclusive);
  }
  // With length 2, time 1.5 and step 3, the end is 4.5: two wraps and a new time of 0.5. Events
  // are sent for 1.5 to 2, then 0 to 2, then 0 to 0.5.
  const double wraps = to >= length ? std::floor(to / length) : 0.0;
  // The cap keeps the cast within the range of int64_t after a huge step.
  l.loops += static_cast<int64_t>(std::min(wraps, 1e12));
  l.time = static_cast<float>(std::fmod(to, length));
  if (l.time >= clip.length) l.time = 0.0f;  // a remainder a hair below the length rounds up in float
  if (!FireEvents(layer, generation, from, std::min(to, length), inclusive)) return false;
  const auto loops = static_cast<int64_t>(std::min(wraps, static_cast<double>(kMaxEventLoopsPerStep)));
  for (int64_t k = 1; k <= loops; ++k) {
    // A handler has entered a state on this layer, so the old clip's remaining loops are dropped.
    // The result is true because the animator itself still runs.
    if (layers_[layer].generation != generation) return true;
    if (!FireEvents(layer, generation, 0.0, std::min(to - static_cast<double>(k) * length, length), true))
      return false;
  }
  return true;
}

bool Animator::FireEvents(int layer, uint32_t generation, double from, double to, bool inclusive) {
  // This reference points into the controller, which Advance keeps alive even when a handler
  // replaces it.
  const auto& events = controller_->layers()[layer].states[layers_[layer].state].clip.events;
  const uint32_t epoch = epoch_;
  for (const AnimationEvent& e : events) {
    if (e.time < from || (!inclusive && e.time == from)) continue;
    // Events are sorted by time, so nothing after this one can be due.
    if (e.time > to) break;
    // Checked before any member is read, as false can mean that this object no longer exists.
    if (!Dispatch(e.functionName)) return false;
    if (epoch_ != epoch) return false;
    if (layers_[layer].generation != generation) return true;
  }
  return true;
}

// Sends the name to each live component of the object and reports whether the animator may go on.
// The record on the stack is linked into the system's chain, with outer restoring the previous one
// when deliveries nest. The system pointer is copied first because system_ cannot be read once the
// animator is gone.
bool Animator::Dispatch(std::string_view functionName) {
  AnimatorSystem* system = system_;
  AnimatorSystem::Delivery delivery{this, system->delivering_};
  system->delivering_ = &delivery;
  // Index loop: a handler may add components. Once the animator is gone its
  // object may be freed too, so nothing of either is touched after that.
  const auto& components = gameObject().components();
  // alive is tested before size(), since the component list may have been freed together with the
  // object.
  for (size_t i = 0; delivery.alive && i < components.size(); ++i)
    if (Component* c = components[i].get(); !c->destroyed()) c->OnAnimationEvent(functionName);
  system->delivering_ = delivery.outer;
  return delivery.alive && isActiveAndEnabled();
}

void Animator::Bind() {
  if (!controller_) return;
  // Rebind can come here before the animator was ever enabled, when system_ is still null.
  if (!system_) system_ = &AnimatorSystem::For(gameObject().scene());
  bindings_.clear();
  // Curves whose node or colour target is not found keep -1 and are skipped when sampling.
  curveBinding_.assign(static_cast<size_t>(controller_->curveCount()), -1);
  for (const AnimatorLayer& layer : controller_->layers()) {
    for (const AnimatorState& state : layer.states) {
      for (size_t c = 0; c < state.clip.curves.size(); ++c) {
        const AnimationCurve& curve = state.clip.curves[c];
        Transform* node = curve.path.empty() ? &transform() : transform().Find(curve.path);
        if (!node) {
          WarnOnce("Animator on " + transform().Path() + ": no node \"" + curve.path + "\" for state \"" +
                   state.name + "\" of " + controller_->name());
          continue;
        }
        IColorTarget* color = nullptr;
        if (curve.property == AnimProperty::Color || curve.property == AnimProperty::Alpha) {
          color = FindColorTarget(node->gameObject());
          if (!color) {
            WarnOnce("Animator on " + transform().Path() + ": nothing with a colour on \"" + curve.path +
                     "\" for state \"" + state.name + "\" of " + controller_->name());
            continue;
          }
        }
        // Curves of different states and layers that drive the same property of a node share one
        // binding, so its default is captured once.
        auto same = [&](const Binding& b) { return b.node == node && b.property == curve.property; };
        auto it = std::find_if(bindings_.begin(), bindings_.end(), same);
        if (it == bindings_.end()) {
          // Determined before the new binding is added, so that a node with several animated
          // properties is tracked once for this animator.
          bool tracked = std::any_of(bindings_.begin(), bindings_.end(),
                                     [node](const Binding& b) { return b.node == node; });
          Binding b;
          b.node = node;
          b.color = color;
          b.property = curve.property;
          b.Capture();
          bindings_.push_back(b);
          it = bindings_.end() - 1;
          if (!tracked) system_->Track(*node, *this);
        }
        curveBinding_[static_cast<size_t>(state.firstCurve) + c] = static_cast<int>(it - bindings_.begin());
      }
    }
  }
  // Reserved now so that RestoreUnanimated can resize the array during a frame without allocating.
  animated_.reserve(bindings_.size());
  bound_ = true;
  stateChanged_ = true;
  needsSample_ = true;
}

void Animator::Unbind() {
  if (!bound_) return;
  for (size_t i = 0; i < bindings_.size(); ++i) {
    const Transform* node = bindings_[i].node;
    if (!node) continue;
    // Mirrors the single Track per node in Bind: only the first binding of a node untracks it.
    bool earlier = std::any_of(bindings_.begin(), bindings_.begin() + static_cast<std::ptrdiff_t>(i),
                               [node](const Binding& b) { return b.node == node; });
    if (!earlier) system_->Untrack(*node, *this);
  }
  bindings_.clear();
  bound_ = false;
}

// Bindings are blanked and not erased, because curveBinding_ refers to them by index.
void Animator::ForgetNode(const Transform& node) {
  for (Binding& b : bindings_)
    if (b.node == &node) {
      b.node = nullptr;
      b.color = nullptr;
    }
}

// Marks the bindings driven by the current state of some layer and resets the others. If one state
// moves and fades a node and the next only moves it, entering the second puts the alpha back.
void Animator::RestoreUnanimated() {
  animated_.assign(bindings_.size(), 0);
  for (int i = 0; i < layerCount(); ++i)
    if (const AnimatorState* s = CurrentState(i))
      for (size_t c = 0; c < s->clip.curves.size(); ++c)
        if (int b = curveBinding_[static_cast<size_t>(s->firstCurve) + c]; b >= 0) animated_[b] = 1;
  for (size_t b = 0; b < bindings_.size(); ++b)
    if (!animated_[b]) bindings_[b].Apply(bindings_[b].defaults);
}

void Animator::Sample() {
  needsSample_ = false;
  if (!bound_) return;
  if (stateChanged_) {
    stateChanged_ = false;
    // Has to come before the curves are written: a restored Color also sets alpha and would
    // overwrite an Alpha curve on the same node.
    RestoreUnanimated();
  }
  float value[4];
  // Layers are written in order, so a later layer wins where two drive the same binding.
  for (int i = 0; i < layerCount(); ++i) {
    const AnimatorState* s = CurrentState(i);
    if (!s) continue;
    const float time = layers_[i].time;
    for (size_t c = 0; c < s->clip.curves.size(); ++c) {
      int b = curveBinding_[static_cast<size_t>(s->firstCurve) + c];
      if (b < 0) continue;
      s->clip.curves[c].Evaluate(time, value);
      bindings_[b].Apply(value);
    }
  }
}

// Defaults go back onto the nodes before Bind captures again; in the other order the animated pose
// would become the new default. Raising epoch_ ends a step that called this from an event handler.
void Animator::Rebind() {
  if (!controller_) return;
  if (bound_)
    for (Binding& b : bindings_) b.Apply(b.defaults);
  Unbind();
  ++epoch_;
  Bind();
  ResetParameters();
  ResetLayers();
  Sample();
}

void Animator::Load(const TemplateFields& fields) {
  // An absent or empty path leaves the present controller in place, and a failed load does the
  // same after logging an error.
  if (std::string path = fields.GetString("controller"); !path.empty()) {
    if (auto controller = Resources::Load<AnimatorController>(path))
      SetController(std::move(controller));
    else
      Debug::LogError(fields.source() + ": Animator controller \"" + path + "\" not found");
  }
  speed_ = fields.GetFloat("speed", speed_);
  std::string mode = fields.GetString("updateMode", "Normal");
  if (mode == "UnscaledTime")
    updateMode_ = UpdateMode::UnscaledTime;
  else if (mode == "Normal")
    updateMode_ = UpdateMode::Normal;
  else
    Debug::LogWarning(fields.source() + ": Animator updateMode \"" + mode + "\" unknown, Normal used");
}

}  // namespace bw::engine
