/*
 * Fills a particle system's settings from the fields of an object template. Load passes each
 * current value as the fallback, so an absent field leaves its setting alone and repeated loads
 * layer over each other. The helpers handle values of more than one form, lists and names; on bad
 * input they log a warning and fall back or drop the entry, so the rest of the template still
 * loads.
 */
#include <string>

#include "engine/fx/particle_system.h"
#include "engine/log/debug.h"
#include "engine/template/template_json.h"

namespace bw::engine {

namespace {

using nlohmann::json;

void Warn(const TemplateFields& fields, std::string_view key, std::string_view what) {
  Debug::LogWarning(fields.source() + ": field \"" + std::string(key) + "\" of ParticleSystem " +
                    std::string(what));
}

// A number, or [min, max].
MinMax GetRange(const TemplateFields& fields, std::string_view key, MinMax fallback) {
  const json* v = RawField(fields, key);
  // An absent field is normal and gives no warning; only a value of the wrong form does.
  if (!v) return fallback;
  // A single number becomes an equal min and max, which spawning uses as is, without a random
  // draw.
  if (v->is_number()) return {v->get<float>(), v->get<float>()};
  if (v->is_array() && v->size() == 2 && (*v)[0].is_number() && (*v)[1].is_number())
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
  Warn(fields, key, "is not a number or [min, max]");
  return fallback;
}

// Bad entries are dropped one by one and the good ones kept in order. A value that is no list
// gives an empty result.
std::vector<ParticleBurst> GetBursts(const TemplateFields& fields) {
  std::vector<ParticleBurst> out;
  const json* v = RawField(fields, "bursts");
  if (!v) return out;
  if (!v->is_array()) {
    Warn(fields, "bursts", "is not a list");
    return out;
  }
  for (const json& b : *v) {
    // The contains test has to come first, as operator[] on a const json requires the key to
    // exist.
    const json* time = b.is_object() && b.contains("time") ? &b["time"] : nullptr;
    const json* count = b.is_object() && b.contains("count") ? &b["count"] : nullptr;
    // The count must be written as an integer: 5 passes, 5.0 drops the entry.
    if (!time || !count || !time->is_number() || !count->is_number_integer()) {
      Warn(fields, "bursts", "has an entry without a time and a whole count, dropped");
      continue;
    }
    out.push_back({time->get<float>(), count->get<int>()});
  }
  return out;
}

// Names match exactly, including case: "cone" is found, "Cone" warns and keeps the fallback. N is
// deduced from the table, so a new row needs no other change here.
template <typename Enum, size_t N>
Enum GetEnum(const TemplateFields& fields, std::string_view key,
             const std::pair<std::string_view, Enum> (&names)[N], Enum fallback) {
  if (!fields.Has(key)) return fallback;
  std::string text = fields.GetString(key);
  for (const auto& [name, value] : names)
    if (name == text) return value;
  Warn(fields, key, "names no known value");
  return fallback;
}

constexpr std::pair<std::string_view, ParticleShape> kShapes[] = {{"sphere", ParticleShape::Sphere},
                                                                  {"hemisphere", ParticleShape::Hemisphere},
                                                                  {"cone", ParticleShape::Cone},
                                                                  {"box", ParticleShape::Box}};
constexpr std::pair<std::string_view, SimulationSpace> kSpaces[] = {{"local", SimulationSpace::Local},
                                                                    {"world", SimulationSpace::World}};

}  // namespace

void ParticleSystem::Load(const TemplateFields& fields) {
  Settings& s = settings_;
  s.duration = fields.GetFloat("duration", s.duration);
  s.loop = fields.GetBool("loop", s.loop);
  s.playOnAwake = fields.GetBool("playOnAwake", s.playOnAwake);
  s.startDelay = fields.GetFloat("startDelay", s.startDelay);
  s.startLifetime = GetRange(fields, "startLifetime", s.startLifetime);
  s.startSpeed = GetRange(fields, "startSpeed", s.startSpeed);
  s.startSize = GetRange(fields, "startSize", s.startSize);
  s.startColor = fields.GetColor("startColor", s.startColor);
  s.gravityModifier = fields.GetFloat("gravityModifier", s.gravityModifier);
  s.maxParticles = fields.GetInt("maxParticles", s.maxParticles);
  s.simulationSpace = GetEnum(fields, "simulationSpace", kSpaces, s.simulationSpace);
  s.useUnscaledTime = fields.GetBool("useUnscaledTime", s.useUnscaledTime);
  s.rateOverTime = fields.GetFloat("rateOverTime", s.rateOverTime);
  // Guarded because GetBursts returns an empty list for an absent field, which would wipe the
  // bursts already set.
  if (fields.Has("bursts")) s.bursts = GetBursts(fields);
  s.shape = GetEnum(fields, "shape", kShapes, s.shape);
  s.radius = fields.GetFloat("radius", s.radius);
  s.angle = fields.GetFloat("angle", s.angle);
  s.boxSize = fields.GetVector3("boxSize", s.boxSize);
  if (fields.Has("colorOverLifetime")) {
    // The field replaces the old colours rather than adding to them. Keys are spaced by count, so
    // if the middle one of three is dropped, the remaining two fade straight from birth to death.
    s.colorOverLifetime.clear();
    for (const std::string& text : fields.GetStringList("colorOverLifetime")) {
      Color c;
      if (Color::TryParseHex(text, c))
        s.colorOverLifetime.push_back(c);
      else
        Warn(fields, "colorOverLifetime", "has a colour that is no \"#RRGGBB[AA]\", dropped");
    }
  }
  s.sizeAtBirth = fields.GetFloat("sizeAtBirth", s.sizeAtBirth);
  s.sizeAtDeath = fields.GetFloat("sizeAtDeath", s.sizeAtDeath);
  // The seed passes through a signed int and keeps its bits: -1 in a template becomes 4294967295,
  // and an unset field returns the old seed unchanged.
  s.seed = static_cast<uint32_t>(fields.GetInt("seed", static_cast<int32_t>(s.seed)));
  LoadMaterial(fields);
}

}  // namespace bw::engine
