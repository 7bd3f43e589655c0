// Pointer, touches, mouse wheel and keys as seen during the current frame.
// A backend (or a test) fills it once per frame: BeginFrame, then the events
// since the last frame, then the scene runs its frame and reads it. Positions
// are screen pixels from the bottom-left corner.
#pragma once

#include <vector>

#include "engine/input/key_code.h"
#include "engine/math/vector2.h"

namespace bw::engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

class Input {
 public:
  static constexpr int ButtonCount = 3;  // 0 primary, 1 secondary, 2 middle
  // Fingers from this id up are gestures a platform makes up (the mouse
  // wheel's pinch): the scene reads them as touches, the UI never presses with them.
  static constexpr int GestureFingers = 1000;

  static Vector2 mousePosition() { return pointer_; }
  // Pointer movement since the previous frame (the drag delta while a button is held).
  static Vector2 pointerDelta() { return pointer_ - framePointer_; }
  static bool GetMouseButton(int button);
  // A press and a release within one frame both show, so no tap is lost.
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Wheel steps this frame; y is positive away from the user.
  static Vector2 mouseScrollDelta() { return scroll_; }

  static int touchCount() { return static_cast<int>(touches_.size()); }
  // Touch by index in the order the fingers went down; an index out of range gives a default touch.
  static Touch GetTouch(int index);
  static const std::vector<Touch>& touches() { return touches_; }

  static bool GetKey(KeyCode key);
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);

  // Starts a frame: clears this frame's presses, releases, deltas and wheel,
  // drops touches that ended and marks the others stationary.
  static void BeginFrame();
  static void SetPointerPosition(Vector2 position);
  static void SetButton(int button, bool down);
  static void AddScroll(Vector2 steps);
  static void SetKey(KeyCode key, bool down);
  static void TouchDown(int fingerId, Vector2 position);
  static void TouchMove(int fingerId, Vector2 position);
  static void TouchUp(int fingerId, Vector2 position);
  // Everything released and forgotten (focus loss, test set-up).
  static void Reset();

 private:
  struct KeyState {
    bool held, down, up;  // zeroed: the arrays below are static
  };
  static constexpr int KeyCount = static_cast<int>(KeyCode::Count);
  static KeyState* Key(KeyCode key);
  static KeyState* Button(int button);
  static void Press(KeyState& state, bool down);
  static Touch* FindTouch(int fingerId);

  static inline Vector2 pointer_;
  static inline Vector2 framePointer_;
  static inline Vector2 scroll_;
  static inline KeyState buttons_[ButtonCount];
  static inline KeyState keys_[KeyCount];
  static inline std::vector<Touch> touches_;
};

}  // namespace bw::engine
