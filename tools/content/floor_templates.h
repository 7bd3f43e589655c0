// The ten floor machines shared by every factory: how each raises its
// processings (clip event, or timer with or without a gun),
// its five level models, effects and animated rig. A floor's local +z faces
// the belt; its process point sits on the belt kProcessDistance ahead.
#pragma once

#include <array>
#include <string_view>

#include "content_json.h"

namespace content {

inline constexpr double kBeltTop = 0.9;
inline constexpr double kProcessDistance = 3.0;
// Processing radius: the belt carries a product through it in one second.
inline constexpr double kEffectDis = 1.0;

enum class Archetype { Press, Drill, Turret, Gate, Laser, Tesla };

struct FloorDesign {
  int index;
  Archetype archetype;
  std::string_view processType;  // a ProcessType name
  std::string_view accent;
};

const std::array<FloorDesign, 10>& FloorDesigns();

// The main block's half width (x), half depth (z) and the height of its top;
// where details may sit: the height on the front face clear of the stripe and
// screen, and the spot on the roof clear of the rig and the lamp.
struct BodySize {
  double halfWidth, halfDepth, top;
  double frontY, roofY, roofZ;
};
BodySize BodyOf(Archetype archetype);

// "Factory/Floors/Floor_{index}".
std::string FloorTemplatePath(int index);
Json FloorTemplate(const FloorDesign& design);

}  // namespace content
