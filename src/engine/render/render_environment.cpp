/*
 * Lets a component own a set of render settings and copy it into the global RenderSettings while
 * it is in force. The inForce pointer records whose copy that is, so that only this component's
 * later changes or its stop touch the global light. Load changes only the component's own copy,
 * which reaches the global one at the next OnEnable or SetSettings.
 */
#include "engine/render/render_environment.h"

#include <string>

#include "engine/log/debug.h"
#include "engine/template/template_fields.h"

namespace bw::engine {

namespace {

// The environment whose settings are in force, if any.
const RenderEnvironment* inForce = nullptr;

bool InUnitRange(float v) { return v >= 0.0f && v <= 1.0f; }

void Refuse(const TemplateFields& fields, std::string_view key, std::string_view why) {
  Debug::LogError(fields.source() + ": RenderEnvironment " + std::string(key) + " " + std::string(why) +
                  "; keeping the default");
}

void LoadLight(const TemplateFields& fields, std::string_view key, Color& light) {
  if (!fields.Has(key)) return;
  // Only r, g and b are checked, and one bad channel refuses the whole colour. A NaN fails the
  // range test too.
  Color c = fields.GetColor(key, light);
  if (InUnitRange(c.r) && InUnitRange(c.g) && InUnitRange(c.b))
    light = c;
  else
    Refuse(fields, key, "has a channel outside 0..1");
}

}  // namespace

void RenderEnvironment::SetSettings(const RenderSettings& settings) {
  settings_ = settings;
  if (inForce == this) RenderSettings::SetCurrent(settings_);
}

void RenderEnvironment::OnEnable() {
  RenderSettings::SetCurrent(settings_);
  inForce = this;
}

// Clears inForce if it still points here, so it cannot dangle when the component is destroyed
// while enabled.
RenderEnvironment::~RenderEnvironment() { OnDisable(); }

void RenderEnvironment::OnDisable() {
  // If A is enabled and then B, disabling A leaves B's light alone. Disabling B brings back the
  // defaults, not A's settings.
  if (inForce != this) return;
  inForce = nullptr;
  RenderSettings::ResetCurrent();
}

void RenderEnvironment::Load(const TemplateFields& fields) {
  if (fields.Has("towardSun")) {
    Vector3 sun = fields.GetVector3("towardSun", settings_.towardSun);
    if (RenderSettings::IsAboveHorizon(sun))
      settings_.towardSun = sun.normalized();
    else
      Refuse(fields, "towardSun", "is not above the horizon");
  }
  LoadLight(fields, "sun", settings_.sun);
  LoadLight(fields, "sky", settings_.sky);
  LoadLight(fields, "ground", settings_.ground);
  if (fields.Has("shadowStrength")) {
    float strength = fields.GetFloat("shadowStrength", settings_.shadowStrength);
    if (InUnitRange(strength))
      settings_.shadowStrength = strength;
    else
      Refuse(fields, "shadowStrength", "is outside 0..1");
  }
}

}  // namespace bw::engine
