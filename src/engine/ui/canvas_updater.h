// Lays out every active canvas once a frame, after all of the frame's changes
// (LateUpdate and the after-late-update systems before it): root screen-space
// canvases take the screen's size and their camera's pose, then every node's
// rectangle follows its anchors from the top down, layout groups place their
// children, and buttons on world-space canvases fit their colliders to their
// rectangles. Pointer events of the next frame and the draw list see the result.
#pragma once

#include <vector>

#include "engine/scene/scene.h"

namespace bw::engine {

class Canvas;

class CanvasUpdater : public FrameSystem {
 public:
  // Created on first use and never freed.
  static CanvasUpdater& Instance();

  // Joins the scene's frame (once per scene).
  void Attach(Scene& scene);
  // Lays out every active root canvas now.
  void Step() override;

 private:
  std::vector<Scene*> scenes_;
  std::vector<Canvas*> canvases_;  // this step's copy, its capacity kept
};

}  // namespace bw::engine
