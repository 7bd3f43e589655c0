// The one sun and the ambient light every lit surface gets, and the fit of the
// sun's shadow map to what a camera shows. Pure arithmetic, no GL.
#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"

namespace bw::engine {
class Camera;
}

namespace bw::platform {

struct SceneLighting {
  // Toward the sun: high and from the upper left of the picture under the
  // factory camera (which looks toward -x and -z), so shadows fall to the
  // lower right where they can be seen, and the top, the left face and the
  // right face of a box read as three shades.
  engine::Vector3 towardSun = engine::Vector3{0.3f, 1.0f, -0.55f}.normalized();
  engine::Color sun{0.55f, 0.52f, 0.47f};
  // Ambient from above and from below, blended by the face's slope.
  engine::Color sky{0.56f, 0.58f, 0.64f};
  engine::Color ground{0.36f, 0.34f, 0.33f};
  // How much of the sunlight a shadow takes away (0: no shadows).
  float shadowStrength = 0.6f;
  // The heights between which the shadow map covers the camera's view.
  float shadowFloor = -0.5f;
  float shadowCeiling = 8.0f;
};

// World space to the sun's clip space, covering the part of the slab between
// the lighting's floor and ceiling that the camera sees, snapped to whole
// texels of a map of `mapSize` so the shadows do not shimmer as the camera pans.
engine::Matrix4x4 FitShadowProjection(const engine::Camera& camera, const SceneLighting& lighting,
                                      int mapSize);

}  // namespace bw::platform
