/*
 * Tracks meshes across frames by renderer, mesh and material, and answers per item whether the
 * merged batch draws it. The calls go BeginFrame, Add for the frame's items, then EndFrame. Add
 * stamps entries with frame_ and flags a group when its settled set changes; EndFrame drops
 * entries without this frame's stamp and refills the flagged groups from tracked_.
 */
#include "platform/sdl/static_batcher.h"

#include <functional>
#include <iterator>

namespace bw::platform {

size_t StaticBatcher::KeyHash::operator()(const Key& k) const {
  size_t h = std::hash<const void*>()(k.renderer);
  h ^= std::hash<const void*>()(k.mesh) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  h ^= std::hash<uint32_t>()(k.material) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
  return h;
}

void StaticBatcher::BeginFrame() {
  ++frame_;
  removed_.clear();
  for (auto& [id, group] : groups_) group.changed = false;
}

void StaticBatcher::Touch(uint32_t materialId, const engine::Material& material) {
  Group& group = groups_[materialId];
  if (!group.material) group.material = material;
  group.changed = true;
}

bool StaticBatcher::Add(const engine::RenderItem& item) {
  uint32_t materialId = item.material.id();
  Key key{item.renderer, item.mesh, materialId};
  auto it = tracked_.find(key);
  bool inserted = it == tracked_.end();
  if (inserted && !spare_.empty()) {
    // A node of a mesh gone: pooled objects come and go every second, and a
    // fresh node each time would be a heap allocation.
    Node node = std::move(spare_.back());
    spare_.pop_back();
    node.key() = key;
    // The recycled node still holds a gone mesh's stamp, count and settled flag, which must not
    // carry over.
    node.mapped() = Tracked{};
    it = tracked_.insert(std::move(node)).position;
  } else if (inserted) {
    it = tracked_.try_emplace(key).first;
  }
  Tracked& t = it->second;
  if (inserted) {
    t.material = item.material;
  } else if (t.seen == frame_) {
    // The same renderer drew this mesh again this frame: the first copy keeps
    // the tracking, the others are drawn on their own.
    return false;
  }
  t.seen = frame_;
  // The first frame stores the pose with a count of 0, so an unmoved mesh added in frame 1 reaches
  // 30 in frame 31 and is merged from then on.
  const int settleFrames = restless_.contains(item.renderer) ? kResettleFrames : kSettleFrames;
  if (!inserted && t.localToWorld == item.localToWorld && t.color == item.color) {
    if (t.stableFrames < settleFrames) ++t.stableFrames;
  } else {
    t.localToWorld = item.localToWorld;
    t.color = item.color;
    t.stableFrames = 0;
    if (t.settled) {
      t.settled = false;
      restless_.insert(item.renderer);
      Touch(materialId, t.material);
    }
  }
  if (!t.settled && t.stableFrames >= settleFrames) {
    t.settled = true;
    Touch(materialId, t.material);
  }
  return t.settled;
}

void StaticBatcher::EndFrame() {
  for (auto it = tracked_.begin(); it != tracked_.end();) {
    if (it->second.seen == frame_) {
      ++it;
      continue;
    }
    // The group must lose this mesh, so it is flagged while the entry's material is still at hand.
    if (it->second.settled) Touch(it->first.material, it->second.material);
    // extract invalidates the iterator, so the next one is taken first.
    auto next = std::next(it);
    spare_.push_back(tracked_.extract(it));
    it = next;
  }
  bool anyChanged = false;
  for (auto& [id, group] : groups_)
    if (group.changed) {
      group.meshes.clear();
      anyChanged = true;
    }
  if (!anyChanged) return;
  for (const auto& [key, t] : tracked_) {
    if (!t.settled) continue;
    // at cannot throw: settling created the group through Touch, and a group is erased below once
    // no settled mesh of its material is left.
    Group& group = groups_.at(key.material);
    if (group.changed)
      group.meshes.push_back({static_cast<const engine::Mesh*>(key.mesh), t.localToWorld, t.color});
  }
  for (auto it = groups_.begin(); it != groups_.end();) {
    if (it->second.changed && it->second.meshes.empty()) {
      removed_.push_back(it->first);
      it = groups_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace bw::platform
