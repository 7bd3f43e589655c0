/*
 * Runs the per-frame layout pass. Attach adds the shared updater to a scene's after-late-update
 * phase, and Step then places each active root canvas and walks its tree through LayOut.
 */
#include "engine/ui/canvas_updater.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace bw::engine {

namespace {

// Parents come before children because a child's rectangle depends on its parent's; worldSpace is
// the root's mode, handed down unchanged.
void LayOut(GameObject& go, bool worldSpace) {
  if (!go.activeInHierarchy()) return;
  if (auto* rect = go.GetComponent<RectTransform>()) rect->Apply();
  // Runs after the node's own rectangle is applied, as the group arranges children within it.
  if (auto* group = go.GetComponent<LayoutGroup>(); group && group->enabled()) group->SetLayout();
  if (worldSpace)
    if (auto* button = go.GetComponent<Button>()) button->FitCollider();
  const auto& children = go.transform().children();
  for (size_t i = 0; i < children.size(); ++i) LayOut(children[i]->gameObject(), worldSpace);
}

}  // namespace

CanvasUpdater& CanvasUpdater::Instance() {
  static auto* updater = new CanvasUpdater();
  return *updater;
}

void CanvasUpdater::Attach(Scene& scene) {
  if (std::find(scenes_.begin(), scenes_.end(), &scene) != scenes_.end()) return;
  scenes_.push_back(&scene);
  scene.AddSystem(FramePhase::AfterLateUpdate, this);
}

void CanvasUpdater::Step() {
  // A copy: a layout never enables canvases, but a list that changes under the loop would be unsafe.
  canvases_.assign(Canvas::Active().begin(), Canvas::Active().end());
  for (Canvas* c : canvases_) {
    // Nested canvases are reached by the walk from their root.
    if (!c->isRootCanvas()) continue;
    c->UpdateRoot();
    LayOut(c->gameObject(), c->renderMode() == RenderMode::WorldSpace);
  }
}

}  // namespace bw::engine
