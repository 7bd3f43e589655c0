/*
 * Holds the one current set of render settings in a function-local static, built on first use.
 * SetCurrent checks and normalises what it stores, while ResetCurrent assigns the defaults
 * directly.
 */
#include "engine/render/render_settings.h"

#include <cmath>

#include "engine/log/debug.h"
#include "engine/text/number_text.h"

namespace bw::engine {

namespace {

RenderSettings& Storage() {
  static RenderSettings current;
  return current;
}

}  // namespace

const RenderSettings& RenderSettings::Current() { return Storage(); }

void RenderSettings::SetCurrent(const RenderSettings& settings) {
  // Tested before anything is stored, so a refusal changes none of the settings. Requiring y above
  // 0 also rules out a zero vector, which has no direction to normalise.
  if (!IsAboveHorizon(settings.towardSun)) {
    Debug::LogError("RenderSettings: sun direction (" + ToText(settings.towardSun.x) + ", " +
                    ToText(settings.towardSun.y) + ", " + ToText(settings.towardSun.z) +
                    ") is not above the horizon; keeping the current light");
    return;
  }
  Storage() = settings;
  // A unit vector is kept bit for bit, so settings set twice compare equal.
  if (std::fabs(settings.towardSun.sqrMagnitude() - 1.0f) > 1e-5f)
    Storage().towardSun = settings.towardSun.normalized();
}

void RenderSettings::ResetCurrent() { Storage() = {}; }

}  // namespace bw::engine
