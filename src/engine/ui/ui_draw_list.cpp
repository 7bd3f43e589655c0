/*
 * Rebuilds the whole list of UI quads, grouped into batches, in drawing order. Build first brings
 * the canvases up to date, then runs BuildOnce, which walks each canvas layer's nodes, passing
 * transform, opacity and clip from parent to child while graphics add their quads through a sink.
 * Scene labels go in ahead of the first screen-space layer. A batch is just a start index and a
 * count, so quads must be added right after their own batch is begun.
 */
#include "engine/ui/ui_draw_list.h"

#include <algorithm>

#include "engine/camera/screen.h"
#include "engine/camera/ui_camera.h"
#include "engine/font/glyph_atlas.h"
#include "engine/render/world_matrix.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_layers.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_label.h"
#include "engine/ui/text_quads.h"

namespace bw::engine {

namespace {

// What a node hands down to its children; the stack in BuildOnce holds one per open node. A clip
// of -1 means unclipped.
struct WalkState {
  Matrix4x4 world;
  float alpha = 1.0f;
  int clip = -1;
};

Rect Intersect(Rect a, Rect b) {
  Vector2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
  Vector2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
  // Rectangles that don't overlap give a zero-sized result rather than a negative one: x ranges
  // 0..10 and 20..30 give 20..20.
  return Rect::MinMax(lo, {std::max(lo.x, hi.x), std::max(lo.y, hi.y)});
}

}  // namespace

void UiDrawList::Clear() {
  quads_.clear();
  batches_.clear();
  clips_.clear();
  clipInverse_.clear();
}

void UiDrawList::BeginBatch(UiSpace space, int layer, int sortingOrder) {
  batches_.push_back({space, layer, sortingOrder, static_cast<uint32_t>(quads_.size()), 0});
}

int UiDrawList::AddClip(const UiClip& clip) {
  clips_.push_back(clip);
  // Kept in step with clips_, index for index, so the inverse is worked out once per clip and not
  // for every quad tested in AddQuad.
  clipInverse_.push_back(clip.canvasToWorld.inverse());
  return static_cast<int>(clips_.size()) - 1;
}

void UiDrawList::AddQuad(const UiQuad& quad) {
  if (batches_.empty()) BeginBatch(UiSpace::Screen, 0, 0);
  // Drops quads wholly outside their clip. The corners are taken back to canvas space and their
  // bounding box compared with the clip, so a rotated quad near a corner may be kept needlessly,
  // but a visible one is not dropped. With a clip over x 0..100, a quad at 100..120 goes, while
  // one at 95..120 stays whole and carries its clip index.
  if (quad.clip >= 0) {
    const auto i = static_cast<size_t>(quad.clip);
    const Matrix4x4& inverse = clipInverse_[i];
    Vector3 first = inverse.MultiplyPoint3x4(quad.corners[0]);
    Vector2 lo{first.x, first.y}, hi = lo;
    for (size_t k = 1; k < 4; ++k) {
      Vector3 p = inverse.MultiplyPoint3x4(quad.corners[k]);
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    const Rect& r = clips_[i].rect;
    if (hi.x <= r.x || lo.x >= r.xMax() || hi.y <= r.y || lo.y >= r.yMax()) return;
  }
  quads_.push_back(quad);
  ++batches_.back().quadCount;
}

void UiDrawList::Build() {
  Canvas::ForceUpdateCanvases();
  // Drawing a glyph may grow a font atlas, which moves every UV handed out
  // before; build again until a pass leaves the atlases as they were.
  for (int pass = 0; pass < 3; ++pass) {
    uint32_t atlasLayout = GlyphAtlas::layout();
    BuildOnce();
    if (GlyphAtlas::layout() == atlasLayout) break;
  }
}

void UiDrawList::BuildOnce() {
  Clear();
  // Kept from frame to frame, so a steady UI walks its canvases without allocating.
  static thread_local std::vector<CanvasLayer> layers;
  static thread_local std::vector<WalkState> stack;
  CollectCanvasLayers(layers);
  // A screen 1080 pixels high over a canvas height of 720 gives 1.5; Text picks its glyph raster
  // size from this.
  const float pixelsPerUnit = static_cast<float>(Screen::height()) / UICamera::CanvasHeight();
  bool labelsDone = false;
  for (const CanvasLayer& layer : layers) {
    // Must come before BeginBatch below: labels open batches of their own, and AddQuad counts into
    // the last one opened.
    if (layer.space == UiSpace::Screen && !labelsDone) labelsDone = AddLabels();
    BeginBatch(layer.space, layer.canvas->gameObject().layer(), layer.sortingOrder);
    const Transform& canvasNode = layer.canvas->transform();
    const Matrix4x4 canvasToWorld = LocalToWorldMatrix(canvasNode);
    const Matrix4x4 worldToCanvas = canvasToWorld.inverse();
    stack.clear();
    // Returning false happens before the push, so leave may run only for nodes where this returned
    // true, or the stack loses its parent's entry.
    auto enter = [&](GameObject& go) {
      WalkState s;
      if (stack.empty()) {
        // The first node entered is the canvas's own, whose full world matrix is already known;
        // deeper nodes multiply their local matrix onto the parent's.
        s.world = canvasToWorld;
      } else {
        s = stack.back();
        s.world = s.world * LocalMatrix(go.transform());
      }
      // Under a parent at 0.5, a group at 0.5 gives 0.25, or 0.5 if it ignores its parents.
      if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled())
        s.alpha = group->ignoreParentGroups() ? group->alpha() : s.alpha * group->alpha();
      if (s.alpha <= 0.0f) return false;
      if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled())
        if (auto* rect = go.GetComponent<RectTransform>()) {
          Rect r = rect->rect();
          // Starts inside out so that the first corner sets both bounds. The result is an upright
          // box in canvas space, so a rotated mask clips to its bounding box.
          Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
          for (Vector2 c : {r.min(), Vector2{r.x, r.yMax()}, r.max(), Vector2{r.xMax(), r.y}}) {
            Vector3 p = worldToCanvas.MultiplyPoint3x4(s.world.MultiplyPoint3x4({c.x, c.y, 0}));
            lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
            hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
          }
          Rect clip = Rect::MinMax(lo, hi);
          // Both rectangles are in this canvas's space, so nested masks can simply be intersected,
          // and a child never shows beyond an outer mask.
          if (s.clip >= 0) clip = Intersect(clip, clips_[static_cast<size_t>(s.clip)].rect);
          s.clip = AddClip({clip, canvasToWorld});
        }
      stack.push_back(s);
      for (const auto& c : go.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->enabled() && !c->destroyed()) {
          UiQuadSink sink(*this, s.world, s.alpha, s.clip, pixelsPerUnit);
          g->Populate(sink);
        }
      return true;
    };
    auto leave = [&](GameObject&) { stack.pop_back(); };
    WalkLayer(*layer.canvas, enter, leave);
  }
  // With no screen-space layer the labels haven't been added yet, so they go last.
  if (!labelsDone) AddLabels();
}

bool UiDrawList::AddLabels() {
  for (TextLabel* label : TextLabel::Active()) {
    if (!label->font() || label->text().empty()) continue;
    // A batch per label, since each node can be on a different layer.
    BeginBatch(UiSpace::World, label->gameObject().layer(), 0);
    const Matrix4x4 world = LocalToWorldMatrix(label->transform());
    const Color color = label->GetColor();
    // The sprites, then any rim: the glyphs in its colour shifted round the
    // eight compass points and once more below for a drop shadow; the glyphs last.
    UiQuadSink sink(*this, world, 1.0f, -1, 1.0f);
    AddTextQuads(sink, label->layout(), *label->font(), label->rasterSize(), color, label->sprites(),
                 TextParts::Sprites);
    if (Color rim = label->outline(); rim.a > 0.0f && label->outlineWidth() > 0.0f) {
      // The rim fades with the label: 0.8 on a label at 0.5 is drawn at 0.4.
      rim.a *= color.a;
      // Ems to local units: width 0.07 at font size 2 shifts by 0.14. The diagonals use 0.7071 on
      // each axis so that they reach the same distance as the straight shifts.
      const float d = label->outlineWidth() * label->fontSize();
      constexpr float kDiagonal = 0.7071f;
      const Vector2 offsets[] = {{1, 0},
                                 {-1, 0},
                                 {0, 1},
                                 {0, -1},
                                 {kDiagonal, kDiagonal},
                                 {-kDiagonal, kDiagonal},
                                 {kDiagonal, -kDiagonal},
                                 {-kDiagonal, -kDiagonal},
                                 {0.6f, -1.8f}};
      for (Vector2 o : offsets) {
        // The shift is applied on the local side of the matrix, so the rim turns and scales with
        // the label. Each offset adds a full copy of the glyphs, nine in all.
        UiQuadSink rimSink(*this, world * Matrix4x4::Translate({o.x * d, o.y * d, 0}), 1.0f, -1, 1.0f);
        AddTextQuads(rimSink, label->layout(), *label->font(), label->rasterSize(), rim, {},
                     TextParts::Glyphs);
      }
    }
    AddTextQuads(sink, label->layout(), *label->font(), label->rasterSize(), color, {}, TextParts::Glyphs);
  }
  return true;
}

}  // namespace bw::engine
