/*
 * Builds nodes that each carry a single ParticleSystem component. Burst reads its look from a
 * BurstSpec and releases its particles at once when started, while Glow fixes most settings and
 * loops from the start.
 */
#include "effects.h"

namespace content {

Json Burst(std::string_view name, Vec position, const BurstSpec& s) {
  Json node = Node(name, position);
  // The duration equals the longest lifetime, so the system lasts until its last particle dies.
  // With a rate of 0, the one burst at time 0 is the only source, and maxParticles equals its
  // count so that it fits whole.
  AddComponent(node, {{"type", "ParticleSystem"},
                      {"duration", Num(s.lifeMax)},
                      {"loop", false},
                      {"playOnAwake", false},
                      {"startLifetime", Json::array({Num(s.lifeMin), Num(s.lifeMax)})},
                      {"startSpeed", Json::array({Num(s.speedMin), Num(s.speedMax)})},
                      {"startSize", Json::array({Num(s.sizeMin), Num(s.sizeMax)})},
                      {"startColor", s.startColor},
                      {"gravityModifier", Num(s.gravity)},
                      {"maxParticles", s.count},
                      {"simulationSpace", "world"},
                      {"rateOverTime", 0},
                      {"bursts", Json::array({{{"time", 0}, {"count", s.count}}})},
                      {"shape", s.shape},
                      {"radius", Num(s.radius)},
                      {"angle", Num(s.angle)},
                      {"colorOverLifetime", Json::array({s.startColor, s.fadeTo})},
                      {"sizeAtDeath", Num(0.3)}});
  return node;
}

Json Glow(std::string_view name, Vec position, std::string_view color, double rate, double size) {
  Json node = Node(name, position);
  // Sizes run from 60% of the given size up to it, so 0.5 gives 0.3 to 0.5. The colour must be in
  // "#RRGGBB" form, because "00" is appended as its alpha: "#FFD43B" fades to "#FFD43B00", the
  // same hue fully transparent.
  AddComponent(node, {{"type", "ParticleSystem"},
                      {"duration", 1},
                      {"loop", true},
                      {"playOnAwake", true},
                      {"startLifetime", Json::array({Num(0.4), Num(0.7)})},
                      {"startSpeed", Json::array({Num(0.2), Num(0.6)})},
                      {"startSize", Json::array({Num(size * 0.6), Num(size)})},
                      {"startColor", color},
                      {"maxParticles", 30},
                      {"rateOverTime", Num(rate)},
                      {"shape", "sphere"},
                      {"radius", Num(0.1)},
                      {"colorOverLifetime", Json::array({color, std::string(color) + "00"})}});
  return node;
}

}  // namespace content
