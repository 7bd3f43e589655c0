// The camera's console commands and its key of the state line. `drag` and
// `pinch` play a finger's (or two fingers') frames through the engine's input
// the way the platform fills it, so a drag reaches the camera through the main
// screen's input catcher.
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/commands.h"
#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/input/input.h"
#include "engine/scene/transform.h"
#include "engine/text/number_text.h"
#include "scene/camera_view_mgr.h"

namespace bw::app {

namespace {

using engine::Input;
using engine::Vector2;

// Frames a drag takes from its press to its last move.
constexpr int kDragMoveFrames = 10;
// The console's two fingers.
constexpr int kPinchFingers[2] = {-300, -301};

bool ParseNumbers(Console::Args args, float* out) {
  for (size_t i = 0; i < args.size(); ++i) {
    double v = 0;
    if (!engine::TryParseDouble(args[i], v) || !std::isfinite(v) || std::fabs(v) > 1e6) return false;
    out[i] = static_cast<float>(v);
  }
  return true;
}

bool OnScreen(Vector2 p) {
  return p.x >= 0 && p.y >= 0 && p.x <= static_cast<float>(engine::Screen::width()) &&
         p.y <= static_cast<float>(engine::Screen::height());
}

std::string CameraText() {
  const engine::Camera* camera = CameraViewMgr::Instance().m_camera;
  if (!camera) return "no camera";
  engine::Vector3 p = camera->transform().position();
  return "position=" + engine::ToText(p.x) + "," + engine::ToText(p.y) + "," + engine::ToText(p.z) +
         " size=" + engine::ToText(camera->orthographicSize());
}

// One finger pressed at the first point, moved to the second and lifted.
void Drag(Console& c, Console::Args args) {
  float v[4];
  if (args.size() != 4 || !ParseNumbers(args, v) || !OnScreen({v[0], v[1]}) || !OnScreen({v[2], v[3]}))
    return c.Error("usage: drag X1 Y1 X2 Y2 (screen pixels from the bottom-left corner, inside the screen)");
  const Vector2 from{v[0], v[1]}, to{v[2], v[3]};
  c.driver().RunInputFrame([&] {
    Input::SetPointerPosition(from);
    Input::SetButton(0, true);
  });
  for (int i = 1; i <= kDragMoveFrames; ++i)
    c.driver().RunInputFrame(
        [&] { Input::SetPointerPosition(Vector2::Lerp(from, to, static_cast<float>(i) / kDragMoveFrames)); });
  c.driver().RunInputFrame([] { Input::SetButton(0, false); });
  // Nothing of this frame's release may show in the next one.
  Input::BeginFrame();
  c.Ok(CameraText());
}

// Two fingers put down D1 pixels apart about the screen's centre, moved to D2 apart and lifted.
void Pinch(Console& c, Console::Args args) {
  float d[2];
  float width = static_cast<float>(engine::Screen::width());
  if (args.size() != 2 || !ParseNumbers(args, d) || d[0] < 0 || d[1] < 0 || d[0] > width || d[1] > width)
    return c.Error("usage: pinch D1 D2 (finger distances in screen pixels, up to the screen's width)");
  const Vector2 centre{width / 2, static_cast<float>(engine::Screen::height()) / 2};
  auto at = [&](int finger, float distance) {
    return centre + Vector2{(finger == 0 ? -0.5f : 0.5f) * distance, 0};
  };
  c.driver().RunInputFrame([&] {
    for (int f = 0; f < 2; ++f) Input::TouchDown(kPinchFingers[f], at(f, d[0]));
  });
  c.driver().RunInputFrame([&] {
    for (int f = 0; f < 2; ++f) Input::TouchMove(kPinchFingers[f], at(f, d[1]));
  });
  c.driver().RunInputFrame([&] {
    for (int f = 0; f < 2; ++f) Input::TouchUp(kPinchFingers[f], at(f, d[1]));
  });
  Input::BeginFrame();
  c.Ok(CameraText());
}

void WriteCamera(nlohmann::ordered_json& state) {
  const engine::Camera* camera = CameraViewMgr::Instance().m_camera;
  if (!camera) {
    state["camera"] = nullptr;
    return;
  }
  engine::Vector3 p = camera->transform().position();
  state["camera"] = {{"position", {p.x, p.y, p.z}}, {"size", camera->orthographicSize()}};
}

}  // namespace

void RegisterCameraCommands(Console& console) {
  console.Register("drag", "drag X1 Y1 X2 Y2  one finger from one screen point to another (pixels)", Drag);
  console.Register("pinch", "pinch D1 D2  two fingers from D1 to D2 pixels apart about the screen's centre",
                   Pinch);
  console.AddStateWriter(WriteCamera);
}

}  // namespace bw::app
