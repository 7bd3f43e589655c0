// locate PATH: where a control shows in the window, for tools that press it
// with real window-system events (the real-window tests under Xvfb).
#include <string>

#include "app/commands.h"
#include "app/node_path.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/math/rounding.h"
#include "engine/scene/game_object.h"
#include "engine/text/format.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_space.h"

namespace bw::app {

namespace {

// The screen point a camera sees a world point at; false behind the camera.
bool SeenAt(const engine::Camera& camera, engine::Vector3 world, engine::Vector2& screen) {
  engine::Vector3 s = camera.WorldToScreenPoint(world);
  screen = {s.x, s.y};
  return s.z > 0.0f;
}

void Locate(Console& c, Console::Args args) {
  if (args.empty()) return c.Error("usage: locate PATH");
  const std::string path = PathArgument(args);
  engine::GameObject* go = FindNode(path);
  if (!go) return c.Error("no node " + Excerpt(path));
  if (!go->activeInHierarchy()) return c.Error(path + " is not active");

  engine::Vector2 screen;
  const engine::Canvas* canvas = go->GetComponentInParent<engine::Canvas>();
  if (auto* rect = go->GetComponent<engine::RectTransform>(); rect && canvas) {
    // A UI node: the centre of its rectangle, through the camera its canvas is seen by.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Canvas& root = *canvas->rootCanvas();
    engine::Vector2 centre = rect->rect().center();
    engine::Vector3 world = go->transform().TransformPoint({centre.x, centre.y, 0.0f});
    if (engine::Camera* camera = engine::CanvasEventCamera(root)) {
      if (!SeenAt(*camera, world, screen)) return c.Error(path + " is behind its camera");
    } else {
      screen = engine::CanvasWorldToScreen(root, nullptr, world);
    }
  } else {
    // A node of the 3D scene: its position as the main camera sees it.
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return c.Error("no main camera to see " + path + " with");
    if (!SeenAt(*camera, go->transform().position(), screen))
      return c.Error(path + " is behind the main camera");
  }
  if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(engine::Screen::width()) ||
      screen.y > static_cast<float>(engine::Screen::height()))
    return c.Error(path + " is off screen");
  const engine::Vector2 window = engine::Screen::ToWindow(screen);
  c.Ok(engine::Format("{0} {1}", engine::ToInt32Round(window.x), engine::ToInt32Round(window.y)));
}

}  // namespace

void RegisterLocateCommand(Console& console) {
  console.Register("locate",
                   "locate PATH  where a UI node's centre, or a scene node as the main camera sees it, shows "
                   "in the window: X Y in window pixels from its top-left corner",
                   Locate);
}

}  // namespace bw::app
