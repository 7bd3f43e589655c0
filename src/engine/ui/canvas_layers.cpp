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
  auto before = [](const CanvasLayer& a, const CanvasLayer& b) {
    if (a.space != b.space) return a.space == UiSpace::World;
    return a.sortingOrder < b.sortingOrder;
  };
  // A stable insertion sort in place: std::stable_sort takes a heap buffer on
  // every call, and this runs every frame over a few dozen canvases.
  for (auto it = out.begin(); it != out.end(); ++it)
    std::rotate(std::upper_bound(out.begin(), it, *it, before), it, it + 1);
}

}  // namespace bw::engine
