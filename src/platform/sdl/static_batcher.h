// Decides which opaque meshes are drawn merged. A mesh that kept its pose and
// colour for kSettleFrames frames joins its material's merged batch, drawn
// with one call and rebuilt only when its set of meshes changes; a mesh that
// moves, fades or is new is drawn instanced until it settles again. A renderer
// once seen leaving the batch (a machine between products, a box waiting to be
// filled, a leaf between gusts) pauses and moves again: it must stay still for
// kResettleFrames to rejoin, so that such pauses do not rebuild the batch every
// second or two. Knows nothing of GL, so the rules are testable alone.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/matrix4x4.h"
#include "engine/render/material.h"
#include "engine/render/render_list.h"

namespace bw::platform {

struct SettledMesh {
  const engine::Mesh* mesh = nullptr;
  engine::Matrix4x4 localToWorld;
  engine::Color color;
};

class StaticBatcher {
 public:
  static constexpr int kSettleFrames = 30;
  static constexpr int kResettleFrames = 1800;

  struct Group {
    engine::Material material;
    std::vector<SettledMesh> meshes;
    bool changed = false;  // this frame's set differs from the last one's
  };

  void BeginFrame();
  // For each opaque mesh item of the frame: true when the item is drawn by its
  // material's merged batch, false when it is to be drawn on its own.
  bool Add(const engine::RenderItem& item);
  // Forgets meshes that were not submitted and refills the changed groups.
  void EndFrame();

  // By material id, every material that has settled meshes (or had them last frame).
  const std::unordered_map<uint32_t, Group>& groups() const { return groups_; }
  // Materials whose group went away this frame.
  const std::vector<uint32_t>& removed() const { return removed_; }

 private:
  struct Key {
    const void* renderer;
    const void* mesh;
    uint32_t material;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& k) const;
  };
  struct Tracked {
    engine::Matrix4x4 localToWorld;
    engine::Color color;
    engine::Material material;
    uint64_t seen = 0;
    int stableFrames = 0;
    bool settled = false;
  };

  void Touch(uint32_t materialId, const engine::Material& material);

  using TrackedMap = std::unordered_map<Key, Tracked, KeyHash>;
  using Node = TrackedMap::node_type;
  TrackedMap tracked_;
  std::vector<Node> spare_;
  std::unordered_map<uint32_t, Group> groups_;
  // Renderers that left the batch once; kept when they are gone, as pooled
  // objects come back with the same renderers.
  std::unordered_set<const void*> restless_;
  std::vector<uint32_t> removed_;
  uint64_t frame_ = 0;
};

}  // namespace bw::platform
