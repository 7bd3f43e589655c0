/*
 * Picks the sorting layers out of the active canvases, tags them with their root and space, and
 * sorts them bottom first.
 */
#include "engine/ui/canvas_layers.h"

#include <algorithm>

namespace bw::engine {

void CollectCanvasLayers(std::vector<CanvasLayer>& out) {
  out.clear();
  for (Canvas* c : Canvas::Active()) {
    if (!c->isSortingLayer()) continue;
    Canvas* root = c->rootCanvas();
    UiSpace space = root->renderMode() == RenderMode::WorldSpace ? UiSpace::World : UiSpace::Screen;
    out.push_back({c, root, space, c->sortingOrder()});
  }
  std::stable_sort(out.begin(), out.end(), [](const CanvasLayer& a, const CanvasLayer& b) {
    // Space outranks order: a world layer at 5 still comes before a screen layer at 0.
    if (a.space != b.space) return a.space == UiSpace::World;
    return a.sortingOrder < b.sortingOrder;
  });
}

}  // namespace bw::engine
