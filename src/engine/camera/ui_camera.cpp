/*
 * Derives canvas measures from the screen's aspect, sets a camera up for the UI layer and finds
 * such a camera again by mask and depth.
 */
#include "engine/camera/ui_camera.h"

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"

namespace bw::engine {

float UICamera::CanvasHeight() { return CanvasWidth / Screen::aspect(); }

// At 750x1334 the canvas is 1334 high, giving 10 / 1334, about 0.0075.
float UICamera::CanvasScale() { return 2.0f * Size / CanvasHeight(); }

Camera* UICamera::Find() {
  Camera* found = nullptr;
  // On equal depth the later camera wins.
  for (Camera* camera : Camera::AllCameras())
    if ((camera->cullingMask() & Layers::MaskOf(Layers::UI)) && (!found || camera->depth() >= found->depth()))
      found = camera;
  return found;
}

void UICamera::Configure(Camera& camera) {
  camera.SetOrthographic(true);
  camera.SetOrthographicSize(Size);
  camera.SetFollowParentSize(false);
  camera.SetCullingMask(Layers::MaskOf(Layers::UI));
  camera.SetClearFlags(CameraClearFlags::DepthOnly);
  camera.SetDepth(100.0f);
}

}  // namespace bw::engine
