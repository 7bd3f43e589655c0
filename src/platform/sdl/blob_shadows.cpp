/*
 * Turns the moving meshes of a frame into flat, dark quads lying under them. Build first measures
 * each mesh in world space, drops flat or wide ones and merges nearby parts of one owner into a
 * blob. It then places each blob's spot by height and sun direction, fades it and appends its
 * triangles to the output. The blob list is cleared on each call, while the output vector keeps
 * what it already held.
 */
#include "platform/sdl/blob_shadows.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/transform.h"

namespace bw::platform {

using engine::Vector3;

namespace {

// A lifted object's spot fades out over this height.
constexpr float kFadeHeight = 4.0f;
constexpr float kSpotAlpha = 0.55f;
// A little above the surface, so the surface does not hide it.
constexpr float kLift = 0.03f;

void WorldBounds(const engine::RenderItem& item, Vector3& lo, Vector3& hi) {
  const engine::Bounds& b = item.mesh->bounds();
  const engine::Matrix4x4& m = item.localToWorld;
  Vector3 c = m.MultiplyPoint3x4(b.center);
  // The extent of a transformed box: each world axis sums the absolute matrix row.
  Vector3 e{
      std::fabs(m(0, 0)) * b.extents.x + std::fabs(m(0, 1)) * b.extents.y + std::fabs(m(0, 2)) * b.extents.z,
      std::fabs(m(1, 0)) * b.extents.x + std::fabs(m(1, 1)) * b.extents.y + std::fabs(m(1, 2)) * b.extents.z,
      std::fabs(m(2, 0)) * b.extents.x + std::fabs(m(2, 1)) * b.extents.y + std::fabs(m(2, 2)) * b.extents.z};
  lo = c - e;
  hi = c + e;
}

}  // namespace

void BlobShadows::Build(std::span<const engine::RenderItem* const> moving, const SceneLighting& lighting,
                        std::vector<ColorVertex>& out) {
  blobs_.clear();
  for (const engine::RenderItem* item : moving) {
    if (!item->mesh || !item->renderer) continue;
    const engine::Transform& t = item->renderer->transform();
    // Sibling parts share a parent, which makes them candidates for one spot; a mesh without a
    // parent is its own owner.
    const engine::Transform* owner = t.parent() ? t.parent() : &t;
    Vector3 lo, hi;
    WorldBounds(*item, lo, hi);
    float footprint = std::max(hi.x - lo.x, hi.z - lo.z);
    // A mesh 2 units wide must be at least 0.4 high to cast a spot.
    if (hi.y - lo.y < kFlatRatio * footprint || footprint > kMaxFootprint) continue;
    Vector3 mid = (lo + hi) * 0.5f;
    // The part's middle is tested against the blob's grown bounds, sideways only, so parts stacked
    // at different heights still join.
    auto joined = std::find_if(blobs_.begin(), blobs_.end(), [&](const Blob& b) {
      return b.owner == owner && mid.x >= b.lo.x - kJoinDistance && mid.x <= b.hi.x + kJoinDistance &&
             mid.z >= b.lo.z - kJoinDistance && mid.z <= b.hi.z + kJoinDistance;
    });
    if (joined == blobs_.end()) {
      blobs_.push_back({owner, lo, hi});
    } else {
      joined->lo = {std::min(joined->lo.x, lo.x), std::min(joined->lo.y, lo.y), std::min(joined->lo.z, lo.z)};
      joined->hi = {std::max(joined->hi.x, hi.x), std::max(joined->hi.y, hi.y), std::max(joined->hi.z, hi.z)};
    }
  }
  Vector3 sun = lighting.towardSun.normalized();
  // A sun 30 degrees up has y 0.5 and slope 2. Near or below the horizon the slope is held at 20,
  // which avoids dividing by a tiny or negative y.
  float slope = sun.y > 0.05f ? 1.0f / sun.y : 20.0f;
  Vector3 away{-sun.x * slope, 0, -sun.z * slope};  // ground offset per unit of height
  for (const Blob& b : blobs_) {
    float bottom = b.lo.y;
    bool resting = bottom <= kGroundY + kRestingHeight;
    // A bottom at 0.5 rests, and its spot lies at 0.53. A bottom at 2.03 counts as lifted: the
    // spot drops to 0.03, the lift is 2 and the fade is 0.5.
    float y = (resting ? std::max(bottom, kGroundY) : kGroundY) + kLift;
    float lift = std::max(0.0f, bottom - y);
    float fade = std::clamp(1.0f - lift / kFadeHeight, 0.0f, 1.0f);
    if (fade <= 0.0f) continue;
    // Half the object's height pushes the spot off its foot, as a real shadow would lie.
    float height = std::max(0.0f, (b.lo.y + b.hi.y) * 0.5f - y);
    Vector3 centre{(b.lo.x + b.hi.x) * 0.5f + away.x * height * 0.5f, y,
                   (b.lo.z + b.hi.z) * 0.5f + away.z * height * 0.5f};
    // A blob 2 units wide gets a radius of 1.3, so the quad reaches past its edges.
    float radius = std::max(b.hi.x - b.lo.x, b.hi.z - b.lo.z) * 0.6f + 0.1f;
    uint8_t color[4];
    PackColor({0, 0, 0, kSpotAlpha * lighting.shadowStrength * fade}, color);
    ColorVertex c00 = MakeVertex(centre + Vector3{-radius, 0, -radius}, {0, 0}, color);
    ColorVertex c01 = MakeVertex(centre + Vector3{-radius, 0, radius}, {0, 1}, color);
    ColorVertex c11 = MakeVertex(centre + Vector3{radius, 0, radius}, {1, 1}, color);
    ColorVertex c10 = MakeVertex(centre + Vector3{radius, 0, -radius}, {1, 0}, color);
    // Both triangles share the diagonal from c00 to c11.
    out.insert(out.end(), {c00, c01, c11, c00, c11, c10});
  }
}

}  // namespace bw::platform
