/*
 * Converts between screen pixels and positions on a canvas. With a camera, a screen point becomes
 * a ray that LocalPoint intersects with a node's plane; without one, the screen is mapped straight
 * onto the root canvas's rectangle. UiPointer carries either form, so LocalPoint serves both
 * cases.
 */
#include "engine/ui/ui_space.h"

#include <cmath>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace bw::engine {

// The canvas's own live camera wins, and the main camera stands in only for world-space canvases.
// Null for another mode means direct mapping.
Camera* CanvasEventCamera(const Canvas& root) {
  if (Camera* c = root.liveWorldCamera()) return c;
  return root.renderMode() == RenderMode::WorldSpace ? Camera::Main() : nullptr;
}

bool MakeUiPointer(const Canvas& root, Camera* camera, Vector2 screen, UiPointer& out) {
  if (!camera) camera = CanvasEventCamera(root);
  if (camera) {
    out.byRay = true;
    out.ray = camera->ScreenPointToRay(screen);
    return true;
  }
  // A world-space canvas has no fixed relation to the screen, so without a camera there is no
  // answer and out stays untouched.
  if (root.renderMode() == RenderMode::WorldSpace) return false;
  Rect r = root.rectTransform().rect();
  // Pixel 480 of 1920 is the fraction 0.25; on a rectangle from -400 to 400 that gives x -200.
  Vector2 f{screen.x / static_cast<float>(Screen::width()), screen.y / static_cast<float>(Screen::height())};
  Vector2 p = r.min() + Vector2::Scale(r.size(), f);
  out.byRay = false;
  out.world = root.transform().TransformPoint({p.x, p.y, 0.0f});
  return true;
}

bool LocalPoint(const Transform& node, const UiPointer& pointer, Vector2& local, Vector3* world) {
  Vector3 hit = pointer.world;
  if (pointer.byRay) {
    Vector3 normal = node.forward();
    float along = Vector3::Dot(pointer.ray.direction, normal);
    // A ray almost parallel to the plane would divide by nearly zero.
    if (std::fabs(along) < 1e-6f) return false;
    float t = Vector3::Dot(node.position() - pointer.ray.origin, normal) / along;
    // The plane lies behind the ray's origin.
    if (t < 0.0f) return false;
    hit = pointer.ray.GetPoint(t);
  }
  Vector3 p = node.InverseTransformPoint(hit);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;  // a node scaled to nothing
  // Outputs are written only on success, so callers may keep their earlier values after a false.
  local = {p.x, p.y};
  if (world) *world = hit;
  return true;
}

Vector2 CanvasWorldToScreen(const Canvas& root, Camera* camera, Vector3 world) {
  if (!camera) camera = CanvasEventCamera(root);
  if (camera) {
    Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Reverses the direct mapping in MakeUiPointer: x -200 on that same rectangle returns to pixel
  // 480.
  Rect r = root.rectTransform().rect();
  Vector3 p = root.transform().InverseTransformPoint(world);
  Vector2 f{(p.x - r.x) / r.width, (p.y - r.y) / r.height};
  return {f.x * static_cast<float>(Screen::width()), f.y * static_cast<float>(Screen::height())};
}

bool ScreenPointToLocalPoint(const Transform& node, Vector2 screen, Vector2& local) {
  const Canvas* canvas = node.gameObject().GetComponentInParent<Canvas>();
  if (!canvas) return false;
  const Canvas* root = const_cast<Canvas*>(canvas)->rootCanvas();
  UiPointer pointer;
  // The order matters: LocalPoint may read the pointer only after MakeUiPointer has filled it.
  return MakeUiPointer(*root, nullptr, screen, pointer) && LocalPoint(node, pointer, local);
}

}  // namespace bw::engine
