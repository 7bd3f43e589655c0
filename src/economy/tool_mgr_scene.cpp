// The ToolMgr helpers that need the scene: delayed calls and the scale pop
// (tweens on the scaled clock), child lists, and camera conversions.
#include "economy/tool_mgr.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace bw {

float ToolMgr::curWindowScaleY() {
  // Computed on the first call and then kept, so a later change of screen size does not alter it.
  // A 1080 by 1920 screen gives about 1333.3.
  static const float value = windowScale.x / static_cast<float>(engine::Screen::width()) *
                             static_cast<float>(engine::Screen::height());
  return value;
}

void ToolMgr::Timer(float time, std::function<void()> action) {
  // A tween of nothing, for its clock: lambdas without captures and the action
  // moved in whole need no heap, and fly texts start timers many times a minute.
  engine::Tween timer =
      engine::Tweens::To([] { return 0.0f; }, [](float) {}, 1.0f, time).SetEase(engine::Ease::Flash);
  if (action) timer.OnComplete(std::move(action));
}

void ToolMgr::Spring(engine::Transform* node, float Scale) {
  if (!node) return;
  // The node must still exist when the first tween completes. It ends at scale 1, whatever its
  // scale was before.
  engine::Tweens::Scale(*node, Scale, 0.1f).OnComplete([node] { engine::Tweens::Scale(*node, 1.0f, 0.1f); });
}

std::vector<engine::Transform*> ToolMgr::FindAllFirstChild(const engine::Transform* node) {
  if (!node) return {};
  return node->children();
}

// Moves the origin from the screen corner to the canvas centre: pixel (540, 960) of a 1080 by 1920
// screen becomes (0, 0).
engine::Vector3 ToolMgr::ScreenToUI(engine::Vector3 screenPos) {
  float width = static_cast<float>(engine::Screen::width());
  float height = static_cast<float>(engine::Screen::height());
  float uiHeight = curWindowScaleY();
  return {screenPos.x * windowScale.x / width - windowScale.x / 2.0f,
          screenPos.y * uiHeight / height - uiHeight / 2.0f, 0.0f};
}

engine::Vector3 ToolMgr::WorldPosToUI(engine::Vector3 pos, const engine::Camera& camera) {
  engine::Vector3 ui = ScreenToUI(camera.WorldToScreenPoint(pos));
  ui.z = 0.0f;
  return ui;
}

engine::Vector3 ToolMgr::GetCameraDir(const engine::Camera& camera, engine::Vector3 screenPos) {
  // Orthographic rays are all parallel, so the screen position does not matter here. The
  // perspective result below is not normalised.
  if (camera.orthographic()) return camera.transform().forward();
  engine::Vector3 nearPoint = camera.ScreenToWorldPoint({screenPos.x, screenPos.y, camera.nearClipPlane()});
  return nearPoint - camera.transform().position();
}

bool ToolMgr::IsInCameraView(engine::Vector3 pos, const engine::Camera& camera) {
  engine::Vector3 viewport = camera.WorldToViewportPoint(pos);
  // The depth test rejects points behind the camera, which can still project into the 0 to 1
  // range.
  return viewport.x >= 0.0f && viewport.x <= 1.0f && viewport.y >= 0.0f && viewport.y <= 1.0f &&
         viewport.z > 0.0f;
}

}  // namespace bw
