// The canvases that draw, and are hit, as layers of their own (root canvases
// and nested canvases that override sorting), in drawing order, and the walk
// over one layer's nodes. The draw list and the hit test share both, so what
// is drawn on top is what a pointer hits first.
#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_draw_list.h"

namespace bw::engine {

struct CanvasLayer {
  Canvas* canvas = nullptr;  // the canvas that draws as the layer
  Canvas* root = nullptr;    // its root canvas, which places the whole tree
  UiSpace space = UiSpace::Screen;
  int sortingOrder = 0;
};

// The active layers, bottom first: world-space layers, then screen-space
// layers by sorting order (ties in the order their canvases became active).
void CollectCanvasLayers(std::vector<CanvasLayer>& out);

// Depth-first over the active nodes of a layer, a node before its children and
// children in sibling order, leaving out nested canvases that are layers of
// their own. enter(GameObject&) returns false to skip the node's subtree;
// leave(GameObject&) runs after the subtree of every node entered.
template <typename Enter, typename Leave>
void WalkLayer(const Canvas& layer, Enter&& enter, Leave&& leave) {
  struct Walker {
    const Canvas& layer;
    Enter& enter;
    Leave& leave;
    void Visit(GameObject& go) {
      if (!go.activeInHierarchy()) return;
      if (&go != &layer.gameObject())
        if (const Canvas* c = go.GetComponent<Canvas>(); c && c->enabled() && c->isSortingLayer()) return;
      if (!enter(go)) return;
      const auto& children = go.transform().children();
      for (size_t i = 0; i < children.size(); ++i) Visit(children[i]->gameObject());
      leave(go);
    }
  };
  Walker{layer, enter, leave}.Visit(layer.gameObject());
}

}  // namespace bw::engine
