// Turns pointers into UI events. Each frame (before any Update) it reads the
// frame's touches, or the mouse's primary button when no finger is down, hit
// tests every canvas by drawing order (topmost raycast target wins) and sends:
// - PointerEnter/Exit as the pointer comes over and leaves objects (a finger
//   enters at its press and leaves at its release);
// - PointerDown to the nearest handler up the hierarchy from the hit; the
//   nearest drag handler is remembered and gets InitializePotentialDrag;
// - BeginDrag once the pointer has moved dragThreshold pixels from its press,
//   then Drag on every move and EndDrag at the release. A drag ends the
//   press's chance to click; a press on another object than the drag handler
//   gets its PointerUp when the drag begins;
// - PointerUp at the release, and PointerClick when the release's nearest
//   click handler is the one that took the press and the press is still
//   eligible. While two fingers are down none of them clicks.
// The same paths are open by hand (PointerDown/Move/Up, Tap) to the console and tests.
#pragma once

#include <map>
#include <vector>

#include "engine/math/vector2.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer_event_data.h"

namespace bw::engine {

class EventSystem : public FrameSystem {
 public:
  static constexpr int kMousePointerId = -1;
  static constexpr int kTapPointerId = -100;  // Tap's own pointer

  // The event system of the current scene, created on first use and never freed.
  static EventSystem& Current();

  // Pixels a pointer moves before a drag begins.
  float dragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  // Reads Input.
  void Step() override;
  void OnObjectDestroyed(GameObject& go) override;

  void PointerDown(int pointerId, Vector2 screen);
  void PointerMove(int pointerId, Vector2 screen);
  void PointerUp(int pointerId, Vector2 screen);
  // Presses the object as a finger would (enter, down, up, click, exit), at
  // its rectangle's centre, without a hit test. False when it is inactive.
  bool Tap(GameObject& target);

  // Every hit at the screen point over all canvases, topmost first.
  void RaycastAll(Vector2 screen, std::vector<RaycastResult>& out) const;
  RaycastResult Raycast(Vector2 screen) const;
  // Whether the pointer (the mouse by default) is over a UI raycast target.
  bool IsPointerOverGameObject(int pointerId = kMousePointerId) const;
  // The pointer's data, or null when it is not known.
  const PointerEventData* GetPointer(int pointerId) const;
  int pressedCount() const;
  // Forgets every pointer without sending anything (focus loss, test set-up).
  void Reset() {
    pointers_.clear();
    inputFingers_.clear();
  }

 private:
  void EnterExit(PointerEventData& data, GameObject* target);
  void BeginDragIfMoved(PointerEventData& data);

  std::map<int, PointerEventData> pointers_;
  std::vector<int> inputFingers_;  // fingers pressed from Input (not by hand)
  float dragThreshold_ = 10.0f;
};

}  // namespace bw::engine
