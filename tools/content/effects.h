// Particle effects of the templates: one-shot bursts (level-up, unlock, hits,
// stars) and small glows, as ParticleSystem components on their own nodes.
#pragma once

#include <string_view>

#include "content_json.h"

namespace content {

struct BurstSpec {
  int count = 20;
  double speedMin = 2.0, speedMax = 4.0;
  double sizeMin = 0.15, sizeMax = 0.3;
  double lifeMin = 0.5, lifeMax = 0.9;
  std::string_view shape = "sphere";
  double radius = 0.3;
  double angle = 25.0;
  double gravity = 0.0;
  std::string_view startColor = "#FFFFFF";
  std::string_view fadeTo = "#FFFFFF00";
};

// A burst played by code (not on awake), in world space so it stays where it went off.
Json Burst(std::string_view name, Vec position, const BurstSpec& spec);
// A steady stream that plays from the start (lamps, sparks of a coil).
Json Glow(std::string_view name, Vec position, std::string_view color, double rate, double size);

}  // namespace content
