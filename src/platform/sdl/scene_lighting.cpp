#include "platform/sdl/scene_lighting.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/camera.h"
#include "engine/math/ray.h"

namespace bw::platform {

using engine::Matrix4x4;
using engine::Vector3;

namespace {

// Casters above and behind the view still throw shadows into it.
constexpr float kCasterReach = 40.0f;
// Where a view ray never meets the slab (looking at the horizon).
constexpr float kMaxReach = 80.0f;

// The part of a view ray inside the slab between two heights, from the near
// plane on and at most kMaxReach long; false when the ray never enters it.
bool SlabSegment(const engine::Ray& ray, float floor, float ceiling, Vector3& enter, Vector3& exit) {
  float t0 = 0.0f, t1 = kMaxReach;
  if (std::fabs(ray.direction.y) > 1e-6f) {
    float a = (floor - ray.origin.y) / ray.direction.y, b = (ceiling - ray.origin.y) / ray.direction.y;
    t0 = std::max(t0, std::min(a, b));
    t1 = std::min(t1, std::max(a, b));
  } else if (ray.origin.y < floor || ray.origin.y > ceiling) {
    return false;
  }
  if (t0 > t1) return false;
  enter = ray.GetPoint(t0);
  exit = ray.GetPoint(t1);
  return true;
}

}  // namespace

void ApplyRenderSettings(const engine::RenderSettings& settings, SceneLighting& lighting) {
  lighting.towardSun = settings.towardSun;
  lighting.sun = settings.sun;
  lighting.sky = settings.sky;
  lighting.ground = settings.ground;
  lighting.shadowStrength = settings.shadowStrength;
}

Matrix4x4 FitShadowProjection(const engine::Camera& camera, const SceneLighting& lighting, int mapSize) {
  // The sun's view: looking along -towardSun, any up that is not parallel.
  Vector3 forward = -lighting.towardSun.normalized();
  Vector3 up = std::fabs(forward.y) > 0.99f ? Vector3::forward() : Vector3::up();
  Vector3 right = Vector3::Cross(up, forward).normalized();
  up = Vector3::Cross(forward, right);
  Matrix4x4 view;
  for (int c = 0; c < 3; ++c) {
    const float axis[3][3] = {
        {right.x, right.y, right.z}, {up.x, up.y, up.z}, {forward.x, forward.y, forward.z}};
    for (int r = 0; r < 3; ++r) view(r, c) = axis[r][c];
  }

  Vector3 lo{1e30f, 1e30f, 1e30f}, hi{-1e30f, -1e30f, -1e30f};
  bool any = false;
  auto add = [&](Vector3 world) {
    Vector3 p = view.MultiplyPoint3x4(world);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    any = true;
  };
  // Corners in turn around the view, so neighbours share an edge of the near plane.
  const float corners[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  engine::Ray rays[4];
  for (int i = 0; i < 4; ++i) {
    rays[i] = camera.ViewportPointToRay({corners[i][0], corners[i][1]});
    Vector3 enter, exit;
    if (SlabSegment(rays[i], lighting.shadowFloor, lighting.shadowCeiling, enter, exit)) {
      add(enter);
      add(exit);
    }
  }
  // Where the near plane itself cuts the slab (a low camera's view starts
  // under the floor at its bottom edge): the seen region's edge lies there.
  for (int i = 0; i < 4; ++i) {
    Vector3 a = rays[i].origin, b = rays[(i + 1) % 4].origin;
    for (float h : {lighting.shadowFloor, lighting.shadowCeiling})
      if ((a.y - h) * (b.y - h) < 0.0f) add(a + (b - a) * ((h - a.y) / (b.y - a.y)));
  }
  // A camera that sees none of the slab: any small box will do, nothing lands in it.
  if (!any) lo = hi = Vector3::zero();
  lo.z -= kCasterReach;

  // Square texels of a fixed world size while the view size holds (the extent
  // rounded up to a step, so float noise of a pan does not change it), on a
  // grid of whole texels.
  constexpr float kExtentStep = 0.25f;
  float extent = std::max(hi.x - lo.x, hi.y - lo.y) * 1.02f + 0.01f;
  extent = std::ceil(extent / kExtentStep) * kExtentStep;
  float texel = extent / static_cast<float>(std::max(mapSize, 1));
  Vector3 mid = (lo + hi) * 0.5f;
  float x0 = std::floor((mid.x - extent * 0.5f) / texel) * texel;
  float y0 = std::floor((mid.y - extent * 0.5f) / texel) * texel;
  // Depth in whole units, for the same reason.
  Matrix4x4 ortho =
      Matrix4x4::Ortho(x0, x0 + extent, y0, y0 + extent, std::floor(lo.z), std::ceil(hi.z) + 1.0f);
  return ortho * view;
}

bool GroundDepthPlane(const Matrix4x4& shadowMatrix, float height, Vector3& plane) {
  const Matrix4x4& s = shadowMatrix;
  // (u, v) = A (x, z) + c for ground points (x, height, z); the depth likewise.
  float a = s(0, 0), b = s(0, 2), c = s(1, 0), d = s(1, 2);
  float det = a * d - b * c;
  if (std::fabs(det) < 1e-9f) return false;
  float cu = s(0, 1) * height + s(0, 3), cv = s(1, 1) * height + s(1, 3), cd = s(2, 1) * height + s(2, 3);
  // The depth's slopes along x and z, carried over to u and v through A's inverse.
  float ku = (s(2, 0) * d - s(2, 2) * c) / det;
  float kv = (s(2, 2) * a - s(2, 0) * b) / det;
  plane = {ku, kv, cd - ku * cu - kv * cv};
  return true;
}

}  // namespace bw::platform
