/*
 * Collects one frame's draw items and sorts them. Build clears the last frame, then calls Submit
 * on each active renderer that passes the scene and layer tests; Submit calls back into the Add
 * methods, which read current_ to fill in material, layer and sequence. Billboards and strip
 * points live in side arrays that items refer to by range, so sorting the items leaves those
 * ranges valid.
 */
#include "engine/render/render_list.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/game_object.h"

namespace bw::engine {

namespace {

// Queue first, then farthest first for transparent items or material id for the rest. std::sort is
// not stable, so sequence and then first settle ties and keep the order from flickering between
// frames.
bool DrawsBefore(const RenderItem& a, const RenderItem& b) {
  if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
  if (a.renderQueue >= Material::kTransparentQueue) {
    if (a.depth != b.depth) return a.depth > b.depth;
  } else if (a.material.id() != b.material.id()) {
    return a.material.id() < b.material.id();
  }
  if (a.sequence != b.sequence) return a.sequence < b.sequence;
  return a.first < b.first;
}

}  // namespace

void RenderList::Clear() {
  items_.clear();
  billboards_.clear();
  stripPoints_.clear();
  current_ = nullptr;
  openBatch_ = -1;
}

void RenderList::Build(const Scene& scene, const RenderView& view) {
  Clear();
  view_ = view;
  for (const Renderer* r : Renderer::Active()) {
    const GameObject& go = r->gameObject();
    if (&go.scene() != &scene) continue;
    int layer = go.layer();
    // The range test must come before the shift, since shifting a 32-bit mask by a negative count
    // or by 32 and more is undefined.
    if (layer < 0 || layer > 31 || ((view.cullingMask >> layer) & 1u) == 0) continue;
    current_ = r;
    openBatch_ = -1;
    r->Submit(*this);
  }
  current_ = nullptr;
  openBatch_ = -1;
  std::sort(items_.begin(), items_.end(), DrawsBefore);
}

RenderItem& RenderList::BeginItem(RenderItemKind kind, Vector3 worldPosition) {
  RenderItem& item = items_.emplace_back();
  item.kind = kind;
  item.renderer = current_;
  if (current_) {
    item.material = current_->sharedMaterial();
    item.layer = current_->gameObject().layer();
    item.sequence = current_->sequence();
  }
  item.renderQueue = item.material.renderQueue();
  item.depth = Vector3::Dot(worldPosition - view_.position, view_.forward);
  return item;
}

void RenderList::AddMesh(const Mesh& mesh, const Matrix4x4& localToWorld, Color color) {
  // Closes the open batch, so billboards added after a mesh start a new item.
  openBatch_ = -1;
  RenderItem& item = BeginItem(RenderItemKind::Mesh, localToWorld.GetPosition());
  item.mesh = &mesh;
  item.localToWorld = localToWorld;
  item.color = color;
}

// Returns the open item of this kind or starts one whose range begins at first. It is sorted by
// the renderer's own position, not by its particles.
RenderItem& RenderList::Batch(RenderItemKind kind, uint32_t first) {
  if (openBatch_ < 0 || items_[openBatch_].kind != kind) {
    Vector3 at = current_ ? current_->transform().position() : Vector3::zero();
    // Kept as an index because items_ may reallocate as it grows.
    openBatch_ = static_cast<int>(items_.size());
    BeginItem(kind, at).first = first;
  }
  return items_[openBatch_];
}

void RenderList::AddBillboard(const Billboard& billboard) {
  // The array size is read before the push, so it is the index the new billboard will get.
  ++Batch(RenderItemKind::Billboards, static_cast<uint32_t>(billboards_.size())).count;
  billboards_.push_back(billboard);
}

void RenderList::AddStripPoint(const StripPoint& point) {
  ++Batch(RenderItemKind::Strip, static_cast<uint32_t>(stripPoints_.size())).count;
  stripPoints_.push_back(point);
}

}  // namespace bw::engine
