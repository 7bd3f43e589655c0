// Soft round shadows under the meshes that move. The sun's shadow map holds
// the still meshes only (drawing it again every frame costs more than the
// rest of the frame on software GL); what moves gets a dark soft spot on the
// surface it rests on, or on the ground when it is lifted, pushed away from
// the sun by its height. The parts of one moving object share one spot.
#pragma once

#include <span>
#include <vector>

#include "engine/render/render_list.h"
#include "platform/sdl/scene_lighting.h"
#include "platform/sdl/vertex_formats.h"

namespace bw::engine {
class Transform;
}

namespace bw::platform {

class BlobShadows {
 public:
  // A bottom at most this high above the ground rests on something: the spot goes there.
  static constexpr float kRestingHeight = 1.0f;
  static constexpr float kGroundY = 0.0f;
  // Parts of one object further apart than this get spots of their own.
  static constexpr float kJoinDistance = 1.5f;
  // Flat or wide meshes (ground, floors, belts, before they settle) cast no
  // spot: lower than this part of their width, or wider than kMaxFootprint.
  static constexpr float kFlatRatio = 0.2f;
  static constexpr float kMaxFootprint = 8.0f;

  // Two triangles a spot, for the soft-disc texture, drawn with alpha blending.
  void Build(std::span<const engine::RenderItem* const> moving, const SceneLighting& lighting,
             std::vector<ColorVertex>& out);

 private:
  struct Blob {
    const engine::Transform* owner;
    engine::Vector3 lo, hi;  // world bounds of its parts
  };
  std::vector<Blob> blobs_;
};

}  // namespace bw::platform
