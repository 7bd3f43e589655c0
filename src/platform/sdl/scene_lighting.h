// The one sun and the ambient light every lit surface gets, taken from the
// engine's render settings, and the fit of the sun's shadow map to what a
// camera shows. Pure arithmetic, no GL.
#pragma once

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/math/vector3.h"
#include "engine/render/render_settings.h"

namespace bw::engine {
class Camera;
}

namespace bw::platform {

struct SceneLighting {
  // The sun and the ambient from above and below, as the engine's render
  // settings give them (see there); the defaults are theirs.
  engine::Vector3 towardSun = engine::RenderSettings{}.towardSun;
  engine::Color sun = engine::RenderSettings{}.sun;
  engine::Color sky = engine::RenderSettings{}.sky;
  engine::Color ground = engine::RenderSettings{}.ground;
  // How much of the sunlight a shadow takes away (0: no shadows).
  float shadowStrength = engine::RenderSettings{}.shadowStrength;
  // The heights between which the shadow map covers the camera's view.
  float shadowFloor = -0.5f;
  float shadowCeiling = 8.0f;
  // The ground's height: its up-facing faces look their shadows up in a
  // filtered mask made once per shadow map, the cheapest tap for software GL.
  float groundHeight = 0.0f;
};

// Takes the sun, ambient and shadow strength of the settings; the shadow
// slab's heights stay the renderer's own.
void ApplyRenderSettings(const engine::RenderSettings& settings, SceneLighting& lighting);

// World space to the sun's clip space, covering the part of the slab between
// the lighting's floor and ceiling that the camera sees, snapped to whole
// texels of a map of `mapSize` so the shadows do not shimmer as the camera pans.
engine::Matrix4x4 FitShadowProjection(const engine::Camera& camera, const SceneLighting& lighting,
                                      int mapSize);

// The map depth of the ground at `height` under each point (u, v) of the map
// that `shadowMatrix` (world to the map's texture space) projects onto:
// depth = dot((u, v, 1), plane). False when the sun skims the ground and no
// point of the map sees it.
bool GroundDepthPlane(const engine::Matrix4x4& shadowMatrix, float height, engine::Vector3& plane);

}  // namespace bw::platform
