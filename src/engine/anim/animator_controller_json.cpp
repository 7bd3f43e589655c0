/*
 * Turns controller JSON into the parameter and layer lists that AnimatorController::Create takes.
 * Parse reads the parameters first, because conditions store them as indices, and each layer reads
 * its states before its default state and transitions for the same reason. The readers for layers,
 * states, curves, transitions and conditions fill an output argument and return false when the
 * entry must be dropped, which leaves its neighbours in place. LoadResource finds and reads the
 * file, then hands the text to Parse.
 */
#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/log/debug.h"
#include "engine/math/color.h"
#include "engine/resources/json_parse.h"
#include "engine/resources/resources.h"

namespace bw::engine {

namespace {

using nlohmann::json;

// Holds the enum value as an int so that one Lookup serves all four tables and can return -1 for
// no match.
struct Named {
  std::string_view name;
  int value;
};

constexpr Named kProperties[] = {{"position", static_cast<int>(AnimProperty::Position)},
                                 {"rotation", static_cast<int>(AnimProperty::Rotation)},
                                 {"scale", static_cast<int>(AnimProperty::Scale)},
                                 {"active", static_cast<int>(AnimProperty::Active)},
                                 {"color", static_cast<int>(AnimProperty::Color)},
                                 {"alpha", static_cast<int>(AnimProperty::Alpha)}};
constexpr Named kInterpolations[] = {{"linear", static_cast<int>(CurveInterpolation::Linear)},
                                     {"step", static_cast<int>(CurveInterpolation::Step)},
                                     {"smooth", static_cast<int>(CurveInterpolation::Smooth)}};
constexpr Named kParameterTypes[] = {{"float", static_cast<int>(AnimatorParameterType::Float)},
                                     {"bool", static_cast<int>(AnimatorParameterType::Bool)},
                                     {"trigger", static_cast<int>(AnimatorParameterType::Trigger)}};
constexpr Named kModes[] = {{"if", static_cast<int>(ConditionMode::If)},
                            {"ifNot", static_cast<int>(ConditionMode::IfNot)},
                            {"greater", static_cast<int>(ConditionMode::Greater)},
                            {"less", static_cast<int>(ConditionMode::Less)}};

template <size_t N>
int Lookup(const Named (&table)[N], const json& v) {
  // Callers that read a key with json() as the default pass null here when the key is absent, so a
  // missing name and an unknown one both end as -1.
  if (!v.is_string()) return -1;
  const auto& text = v.get_ref<const std::string&>();
  for (const Named& n : table)
    if (n.name == text) return n.value;
  return -1;
}

// The pointer leads into the parsed document and lasts only as long as it does. A key whose value
// is JSON null still gives a non-null pointer, so callers check the type as well.
const json* Find(const json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

// Reads one key in the shape its property asks for. On false, out may be partly written; Curve
// then drops the whole key.
bool ReadValue(const json& v, AnimProperty property, float out[4]) {
  switch (property) {
    case AnimProperty::Active:
      if (v.is_boolean()) {
        out[0] = v.get<bool>() ? 1.0f : 0.0f;
        return true;
      }
      // Active may also be a number, read the same way as Alpha.
      [[fallthrough]];
    case AnimProperty::Alpha:
      if (!v.is_number()) return false;
      out[0] = v.get<float>();
      return true;
    case AnimProperty::Color:
      if (v.is_string()) {
        Color c;
        if (!Color::TryParseHex(v.get_ref<const std::string&>(), c)) return false;
        out[0] = c.r, out[1] = c.g, out[2] = c.b, out[3] = c.a;
        return true;
      }
      // Opaque unless a fourth number follows: [1, 0, 0] gets alpha 1, while [1, 0, 0, 0.5]
      // overwrites it in the loop below.
      out[3] = 1.0f;
      if (!v.is_array() || (v.size() != 3 && v.size() != 4)) return false;
      break;
    default:
      if (!v.is_array() || v.size() != 3) return false;
      break;
  }
  // Only arrays of three or four entries get here, so the index stays within out.
  for (size_t i = 0; i < v.size(); ++i) {
    if (!v[i].is_number()) return false;
    out[i] = v[i].get<float>();
  }
  return true;
}

// Keeps nothing but the controller's name, for the warnings; all results go to the caller.
class Parser {
 public:
  explicit Parser(std::string_view name) : name_(name) {}

  std::vector<AnimatorParameter> Parameters(const json& doc) {
    std::vector<AnimatorParameter> out;
    const json* list = Find(doc, "parameters");
    if (!list) return out;
    if (!list->is_array()) {
      Warn("\"parameters\" is not a list");
      return out;
    }
    for (const json& p : *list) {
      const json* name = p.is_object() ? Find(p, "name") : nullptr;
      // The object test must come first, since json::value throws on anything that is not an
      // object.
      int type = p.is_object() ? Lookup(kParameterTypes, p.value("type", json())) : -1;
      if (!name || !name->is_string() || type < 0) {
        Warn("a parameter without a name or a known type, dropped");
        continue;
      }
      AnimatorParameter param{name->get<std::string>(), static_cast<AnimatorParameterType>(type), 0.0f};
      // A trigger's default is ignored, so it starts at 0. A default of the wrong type warns but
      // keeps the parameter, also at 0.
      if (const json* d = Find(p, "default"); d && param.type != AnimatorParameterType::Trigger) {
        if (d->is_boolean())
          param.defaultValue = d->get<bool>() ? 1.0f : 0.0f;
        else if (d->is_number())
          param.defaultValue = d->get<float>();
        else
          Warn("parameter \"" + param.name + "\" has a bad default");
      }
      out.push_back(std::move(param));
    }
    return out;
  }

  // Fails only when the entry is not an object. A layer without a usable state is warned about and
  // still kept.
  bool Layer(const json& j, const std::vector<AnimatorParameter>& params, AnimatorLayer& layer) {
    if (!j.is_object()) {
      Warn("a layer is not an object, dropped");
      return false;
    }
    layer.name = StringOr(j, "name", "Base Layer");
    if (const json* states = Find(j, "states"); states && states->is_array()) {
      for (const json& s : *states) {
        AnimatorState state;
        if (State(s, state)) layer.states.push_back(std::move(state));
      }
    }
    if (layer.states.empty()) Warn("layer \"" + layer.name + "\" has no state");
    if (const json* d = Find(j, "default")) {
      // Must follow the state loop, because indices count only the states kept: if the first of
      // three is dropped, the third has index 1. An unknown name leaves the default at index 0.
      int index = StateIndex(layer, *d);
      if (index >= 0)
        layer.defaultState = index;
      else
        Warn("layer \"" + layer.name + "\" has an unknown default state");
    }
    if (const json* list = Find(j, "transitions"); list && list->is_array()) {
      for (const json& t : *list) {
        AnimatorTransition transition;
        if (Transition(t, layer, params, transition)) layer.transitions.push_back(std::move(transition));
      }
    }
    return true;
  }

  void Warn(const std::string& what) { Debug::LogWarning("Animator controller " + name_ + ": " + what); }

 private:
  static std::string StringOr(const json& j, const char* key, const char* fallback) {
    const json* v = Find(j, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
  }

  // With duplicate names the first state wins.
  static int StateIndex(const AnimatorLayer& layer, const json& name) {
    if (!name.is_string()) return -1;
    for (size_t i = 0; i < layer.states.size(); ++i)
      if (layer.states[i].name == name.get_ref<const std::string&>()) return static_cast<int>(i);
    return -1;
  }

  // A number field: absent gives the fallback; present, it must be a number.
  bool Number(const json& j, const char* key, float& out, const std::string& where) {
    const json* v = Find(j, key);
    if (!v) return true;
    // On failure out keeps its earlier value. State relies on this for speed and length, where it
    // ignores the result and goes on with what was there.
    if (!v->is_number()) {
      Warn(where + " has a bad \"" + key + "\"");
      return false;
    }
    out = v->get<float>();
    return true;
  }

  bool State(const json& j, AnimatorState& state) {
    const json* name = j.is_object() ? Find(j, "name") : nullptr;
    if (!name || !name->is_string()) {
      Warn("a state without a name, dropped");
      return false;
    }
    state.name = name->get<std::string>();
    const std::string where = "state \"" + state.name + "\"";
    Number(j, "speed", state.speed, where);
    AnimationClip& clip = state.clip;
    if (const json* loop = Find(j, "loop"); loop && loop->is_boolean()) clip.loop = loop->get<bool>();
    // Latest time of any kept key or event, used as the clip length when the file gives none.
    float end = 0.0f;
    if (const json* curves = Find(j, "curves"); curves && curves->is_array()) {
      for (const json& c : *curves) {
        AnimationCurve curve;
        if (!Curve(c, curve, where)) continue;
        // Curve returns true only with keys present and sorted, so back() exists and is the
        // latest.
        end = std::max(end, curve.keys.back().time);
        clip.curves.push_back(std::move(curve));
      }
    }
    if (const json* events = Find(j, "events"); events && events->is_array()) {
      for (const json& e : *events) {
        const json* fn = e.is_object() ? Find(e, "function") : nullptr;
        AnimationEvent event;
        // Number accepts an absent field, so the presence of the time needs its own test.
        if (!fn || !fn->is_string() || !Find(e, "time") || !Number(e, "time", event.time, where)) {
          Warn(where + " has an event without a function name or time, dropped");
          continue;
        }
        event.functionName = fn->get<std::string>();
        // A negative time is moved to the start of the clip.
        event.time = std::max(event.time, 0.0f);
        end = std::max(end, event.time);
        clip.events.push_back(std::move(event));
      }
    }
    clip.length = end;
    // A given length replaces the measured one even when shorter: keys up to 2.0 with length 1.5
    // make a clip of 1.5 seconds.
    Number(j, "length", clip.length, where);
    if (clip.length < 0.0f) clip.length = 0.0f;
    for (AnimationEvent& e : clip.events) {
      // Runs once the length is final, to keep every event within the clip. With length 1.5, an
      // event at 2.0 moves to 1.5.
      if (e.time <= clip.length) continue;
      Warn(where + " has event \"" + e.functionName + "\" after its end, moved to the end");
      e.time = clip.length;
    }
    // Sorted after the moves above, which can change the order. The stable sort keeps events with
    // equal times in file order.
    std::stable_sort(clip.events.begin(), clip.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    return true;
  }

  bool Curve(const json& j, AnimationCurve& curve, const std::string& where) {
    int property = j.is_object() ? Lookup(kProperties, j.value("property", json())) : -1;
    const json* keys = j.is_object() ? Find(j, "keys") : nullptr;
    if (property < 0 || !keys || !keys->is_array()) {
      Warn(where + " has a curve without a known property or keys, dropped");
      return false;
    }
    // Set before the keys are read, since ReadValue picks the expected shape by property.
    curve.property = static_cast<AnimProperty>(property);
    curve.path = StringOr(j, "path", "");
    if (const json* interp = Find(j, "interpolation")) {
      int mode = Lookup(kInterpolations, *interp);
      if (mode >= 0)
        curve.interpolation = static_cast<CurveInterpolation>(mode);
      else
        Warn(where + " has a curve with an unknown interpolation");
    }
    // An object is shown or hidden, never half way.
    if (curve.property == AnimProperty::Active) curve.interpolation = CurveInterpolation::Step;
    for (const json& k : *keys) {
      Keyframe key;
      const json* time = k.is_object() ? Find(k, "time") : nullptr;
      const json* value = k.is_object() ? Find(k, "value") : nullptr;
      if (!time || !time->is_number() || !value || !ReadValue(*value, curve.property, key.value)) {
        Warn(where + " has a bad key on \"" + curve.path + "\", dropped");
        continue;
      }
      key.time = time->get<float>();
      curve.keys.push_back(key);
    }
    // Upholds the rule that a curve has at least one key, on which State's call to back() depends.
    if (curve.keys.empty()) return false;
    // Keys may come in any order in the file; those with equal times keep their file order.
    std::stable_sort(curve.keys.begin(), curve.keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    return true;
  }

  bool Transition(const json& j, const AnimatorLayer& layer, const std::vector<AnimatorParameter>& params,
                  AnimatorTransition& t) {
    if (!j.is_object()) return false;
    const json* from = Find(j, "from");
    // A missing source means any state. The word "any" is taken before state names are searched,
    // so a state of that name cannot be chosen as a source.
    bool fromAny = !from || (from->is_string() && from->get_ref<const std::string&>() == "any");
    t.from = fromAny ? AnimatorTransition::kAnyState : StateIndex(layer, *from);
    const json* to = Find(j, "to");
    t.to = to ? StateIndex(layer, *to) : -1;
    // kAnyState and a failed StateIndex are both -1, so fromAny is needed to tell them apart.
    if (!fromAny && t.from < 0) {
      Warn("a transition from an unknown state, dropped");
      return false;
    }
    if (t.to < 0) {
      Warn("a transition to an unknown state, dropped");
      return false;
    }
    const std::string where = "the transition to \"" + layer.states[t.to].name + "\"";
    if (Find(j, "exitTime")) {
      // The key's presence alone turns the exit time on; without it the time stays at 1 and
      // hasExitTime stays false.
      t.hasExitTime = true;
      if (!Number(j, "exitTime", t.exitTime, where)) return false;
    }
    if (!Number(j, "offset", t.offset, where)) return false;
    const json* conditions = Find(j, "conditions");
    if (!conditions) return true;
    if (!conditions->is_array()) {
      Warn(where + " has bad conditions, dropped");
      return false;
    }
    for (const json& c : *conditions) {
      AnimatorCondition cond;
      // One bad condition drops the whole transition, because without it the transition could fire
      // in cases the file rules out.
      if (!Condition(c, params, cond)) {
        Warn(where + " has a bad condition, dropped");
        return false;
      }
      t.conditions.push_back(cond);
    }
    return true;
  }

  bool Condition(const json& c, const std::vector<AnimatorParameter>& params, AnimatorCondition& cond) {
    if (!c.is_object()) return false;
    int mode = Lookup(kModes, c.value("mode", json()));
    const json* name = Find(c, "parameter");
    if (mode < 0 || !name || !name->is_string()) return false;
    cond.mode = static_cast<ConditionMode>(mode);
    cond.parameter = -1;
    for (size_t i = 0; i < params.size(); ++i)
      if (params[i].name == name->get_ref<const std::string&>()) cond.parameter = static_cast<int>(i);
    // The index is used on params just below, so an unknown name must stop here.
    if (cond.parameter < 0) return false;
    bool numeric = params[cond.parameter].type == AnimatorParameterType::Float;
    bool compares = cond.mode == ConditionMode::Greater || cond.mode == ConditionMode::Less;
    // Float parameters go only with greater and less, bools and triggers only with if and ifNot. A
    // float tested with "if" is refused.
    if (numeric != compares) return false;
    const json* threshold = Find(c, "threshold");
    if (threshold && !threshold->is_number()) return false;
    // Without a threshold the comparison is against 0.
    if (threshold) cond.threshold = threshold->get<float>();
    return true;
  }

  std::string name_;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    std::string_view name) {
  json doc = ParseJsonQuietly(text);
  if (doc.is_discarded() || !doc.is_object()) {
    Debug::LogError("Animator controller " + std::string(name) + ": bad JSON");
    return nullptr;
  }
  Parser parser(name);
  std::vector<AnimatorParameter> params = parser.Parameters(doc);
  std::vector<AnimatorLayer> layers;
  const json* list = Find(doc, "layers");
  // A "layers" entry of the wrong type still yields a controller, but one with no layers; the top
  // level is not tried instead.
  if (list && !list->is_array()) parser.Warn("\"layers\" is not a list");
  auto read = [&](const json& j) {
    AnimatorLayer layer;
    if (parser.Layer(j, params, layer)) layers.push_back(std::move(layer));
  };
  // Without "layers" the document itself is read as the single layer.
  if (!list)
    read(doc);
  else if (list->is_array())
    for (const json& j : *list) read(j);
  return Create(std::string(name), std::move(params), std::move(layers));
}

std::shared_ptr<const AnimatorController> AnimatorController::LoadResource(std::string_view path) {
  std::optional<std::filesystem::path> file = Resources::Resolve(path, {".json"});
  if (!file) return nullptr;
  std::optional<std::string> text = Resources::ReadFile(*file);
  // A file that was found but cannot be read is logged, unlike a missing one.
  if (!text) {
    Debug::LogError("Animator controller " + std::string(path) + ": unreadable");
    return nullptr;
  }
  return Parse(*text, path);
}

}  // namespace bw::engine
