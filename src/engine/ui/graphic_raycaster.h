// The UI hit test of one canvas tree: put on a root canvas (or a nested
// canvas that overrides sorting) to let pointers hit its graphics. A graphic
// is hit when it is a raycast target, the point lies in its rectangle and in
// every RectMask above it, and no CanvasGroup above it turns blocksRaycasts off.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_event_data.h"

namespace bw::engine {

class Camera;
struct CanvasLayer;

class GraphicRaycaster : public Component {
 public:
  // The camera the canvas is seen through (null: the canvas's own camera, or
  // the direct screen mapping of a screen-space canvas without one).
  virtual Camera* eventCamera() const { return nullptr; }

  // Makes sure the event system runs.
  void OnEnable() override;

  // Appends the layer's hits at the screen point, topmost first.
  void RaycastLayer(const CanvasLayer& layer, Vector2 screen, std::vector<RaycastResult>& out) const;
};

}  // namespace bw::engine
