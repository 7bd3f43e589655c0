// The light the backend gives every lit surface: one sun and an ambient from
// the sky above and the ground below. One set is current at a time, like the
// screen size; the game changes it (through a RenderEnvironment component)
// and the renderer reads it each frame. The clear colour stays the camera's.
#pragma once

#include "engine/math/color.h"
#include "engine/math/vector3.h"

namespace bw::engine {

struct RenderSettings {
  // Toward the sun, a unit vector above the horizon. The default stands high
  // and to the upper left of the game's camera (which looks toward -x and -z),
  // so shadows fall to the lower right and a box's top, left and right faces
  // read as three shades.
  Vector3 towardSun = Vector3{0.3f, 1.0f, -0.55f}.normalized();
  Color sun{0.55f, 0.52f, 0.47f};
  // Ambient from above and from below, blended by a face's slope.
  Color sky{0.56f, 0.58f, 0.64f};
  Color ground{0.36f, 0.34f, 0.33f};
  // How much of the sunlight a shadow takes away (0: no shadows), in [0, 1].
  float shadowStrength = 0.6f;

  bool operator==(const RenderSettings&) const = default;

  static const RenderSettings& Current();
  // Takes the settings with the sun direction normalised; a sun at or below
  // the horizon is refused with an error log and the current settings stay.
  static void SetCurrent(const RenderSettings& settings);
  // Back to the defaults above.
  static void ResetCurrent();

  // A direction SetCurrent accepts.
  static bool IsAboveHorizon(Vector3 towardSun) { return towardSun.y > 0.0f; }
};

}  // namespace bw::engine
