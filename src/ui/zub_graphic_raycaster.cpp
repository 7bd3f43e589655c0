/*
 * Supplies the camera a canvas's hit test looks through, read from the template and checked on
 * each request.
 */
#include "ui/zub_graphic_raycaster.h"

#include <algorithm>

#include "engine/camera/camera.h"
#include "engine/scene/game_object.h"
#include "engine/template/template_fields.h"

namespace bw {

engine::Camera* ZubGraphicRaycaster::eventCamera() const {
  const auto& cameras = engine::Camera::AllCameras();
  // Only pointers are compared, so TargetCamera is not dereferenced even when it has left the
  // list.
  return std::find(cameras.begin(), cameras.end(), TargetCamera) != cameras.end() ? TargetCamera : nullptr;
}

void ZubGraphicRaycaster::Load(const engine::TemplateFields& fields) {
  if (engine::GameObject* go = fields.GetObjectRef("TargetCamera"))
    TargetCamera = go->GetComponent<engine::Camera>();
}

}  // namespace bw
