/*
 * Finds the graphics of one canvas layer under a screen point. The point becomes a pointer once,
 * then a walk over the layer's nodes tests each against masks, groups and graphics, with a stack
 * carrying the group state from parent to child. Hits are collected in draw order and reversed at
 * the end.
 */
#include "engine/ui/graphic_raycaster.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_layers.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace bw::engine {

void GraphicRaycaster::OnEnable() { EventSystem::Current(); }

void GraphicRaycaster::RaycastLayer(const CanvasLayer& layer, Vector2 screen,
                                    std::vector<RaycastResult>& out) const {
  UiPointer pointer;
  if (!MakeUiPointer(*layer.root, eventCamera(), screen, pointer)) return;
  // The list may already hold other layers' hits, so only those from here on are reversed.
  const size_t first = out.size();
  std::vector<bool> blocks;  // per entered node: whether its groups let hits land
  auto enter = [&](GameObject& go) {
    bool b = blocks.empty() || blocks.back();
    if (auto* group = go.GetComponent<CanvasGroup>(); group && group->enabled())
      b = group->ignoreParentGroups() ? group->blocksRaycasts() : b && group->blocksRaycasts();
    Vector2 local;
    Vector3 world;
    if (auto* mask = go.GetComponent<RectMask>(); mask && mask->enabled())
      if (auto* rect = go.GetComponent<RectTransform>())
        if (!LocalPoint(go.transform(), pointer, local) || !rect->rect().Contains(local)) return false;
    // A masked-out node returns before this push, so leave must run only for nodes where enter
    // returned true, or the stack loses its balance.
    blocks.push_back(b);
    // Still descends, because a group further down may ignore its parents and let hits land again.
    if (!b) return true;
    bool placed = false;
    for (const auto& c : go.components()) {
      auto* g = dynamic_cast<Graphic*>(c.get());
      if (!g || !g->enabled() || c->destroyed() || !g->raycastTarget()) continue;
      if (!placed && !LocalPoint(go.transform(), pointer, local, &world)) break;
      placed = true;
      if (!g->HitTest(local)) continue;
      float distance = pointer.byRay ? Vector3::Distance(pointer.ray.origin, world) : 0.0f;
      out.push_back({&go, g, world, screen, distance});
      // One hit per object is enough, so the first graphic that takes the point wins.
      break;
    }
    return true;
  };
  auto leave = [&](GameObject&) { blocks.pop_back(); };
  WalkLayer(*layer.canvas, enter, leave);
  // Later in the walk is drawn later, so on top.
  std::reverse(out.begin() + static_cast<std::ptrdiff_t>(first), out.end());
}

}  // namespace bw::engine
