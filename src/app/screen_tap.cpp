/*
 * Sends a press and a release to the UI at one point, under a single pointer id.
 */
#include "app/screen_tap.h"

#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"

namespace bw::app {

namespace {
constexpr int kConsolePointer = -200;  // the console's own finger
}

std::string TapScreen(engine::Vector2 at) {
  engine::EventSystem& events = engine::EventSystem::Current();
  // Taken before the tap, whose handlers may change what lies there.
  const engine::RaycastResult hit = events.Raycast(at);
  events.PointerDown(kConsolePointer, at);
  events.PointerUp(kConsolePointer, at);
  return hit.isValid() ? hit.gameObject->transform().Path() : std::string("nothing");
}

}  // namespace bw::app
