// What the event system knows about one pointer (a finger, or the mouse) and
// hands to every handler it calls for it. Object references are cleared when
// their objects are destroyed.
#pragma once

#include <vector>

#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

namespace bw::engine {

class GameObject;
class Graphic;

// One hit of the UI hit test.
struct RaycastResult {
  GameObject* gameObject = nullptr;
  Graphic* graphic = nullptr;
  Vector3 worldPosition;
  Vector2 screenPosition;
  float distance = 0.0f;  // from the camera, for world-space canvases

  bool isValid() const { return gameObject != nullptr; }
};

struct PointerEventData {
  int pointerId = 0;
  Vector2 position;       // screen pixels from the bottom-left corner
  Vector2 delta;          // since the previous event of this pointer
  Vector2 pressPosition;  // where the pointer went down
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  GameObject* pointerEnter = nullptr;     // the topmost object the pointer is over
  GameObject* pointerPress = nullptr;     // the handler that took the press
  GameObject* rawPointerPress = nullptr;  // the object hit at the press
  GameObject* pointerDrag = nullptr;      // the drag handler picked at the press
  bool pressed = false;
  // A release over the press's own handler clicks it: false once the pointer
  // dragged, or while another pointer is down.
  bool eligibleForClick = false;
  bool dragging = false;
  // A drag begins only once the pointer moved the threshold (false: at once).
  bool useDragThreshold = true;
  std::vector<GameObject*> hovered;  // every object entered and not yet exited
};

}  // namespace bw::engine
