/*
 * Holds the input state of the current frame, fed by event calls and read through getters. Events
 * go to the Recorder before they change the state. BeginFrame has to come before a frame's events,
 * because it clears the presses, releases, scroll and touch deltas that they build up.
 */
#include "engine/input/input.h"

#include <algorithm>

#include "engine/replay/recorder.h"

namespace bw::engine {

using recording::Kind;

Input::KeyState* Input::Key(KeyCode key) {
  // Code 0 is refused like any code out of range, so the getters answer false for it.
  int i = static_cast<int>(key);
  return i > 0 && i < KeyCount ? &keys_[i] : nullptr;
}

Input::KeyState* Input::Button(int button) {
  return button >= 0 && button < ButtonCount ? &buttons_[button] : nullptr;
}

// Only a change of held sets an edge, so a repeated down while held is no new press. Down then up
// in one frame leaves both edges set and held false.
void Input::Press(KeyState& state, bool down) {
  if (down && !state.held) state.down = true;
  if (!down && state.held) state.up = true;
  state.held = down;
}

bool Input::GetMouseButton(int button) {
  const KeyState* s = Button(button);
  return s && s->held;
}

bool Input::GetMouseButtonDown(int button) {
  const KeyState* s = Button(button);
  return s && s->down;
}

bool Input::GetMouseButtonUp(int button) {
  const KeyState* s = Button(button);
  return s && s->up;
}

bool Input::GetKey(KeyCode key) {
  const KeyState* s = Key(key);
  return s && s->held;
}

bool Input::GetKeyDown(KeyCode key) {
  const KeyState* s = Key(key);
  return s && s->down;
}

bool Input::GetKeyUp(KeyCode key) {
  const KeyState* s = Key(key);
  return s && s->up;
}

Touch Input::GetTouch(int index) {
  if (index < 0 || index >= touchCount()) return {};
  return touches_[static_cast<size_t>(index)];
}

void Input::SetPointerPosition(Vector2 position) {
  Recorder::Add(Kind::Pointer, position.x, position.y);
  pointer_ = position;
}

void Input::AddScroll(Vector2 steps) {
  Recorder::Add(Kind::Scroll, steps.x, steps.y);
  scroll_ += steps;
}

void Input::BeginFrame() {
  Recorder::Add(Kind::InputBegin);
  // Later moves count from here: a pointer going from 100 to 130 and back to 120 gives a delta of
  // 20.
  framePointer_ = pointer_;
  scroll_ = {};
  for (KeyState& s : buttons_) s.down = s.up = false;
  for (KeyState& s : keys_) s.down = s.up = false;
  // Ended touches go now rather than in TouchUp, so the scene can read the Ended phase for one
  // frame.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
}

void Input::SetButton(int button, bool down) {
  Recorder::Add(Kind::Button, static_cast<uint8_t>(button), static_cast<uint8_t>(down));
  if (KeyState* s = Button(button)) Press(*s, down);
}

void Input::SetKey(KeyCode key, bool down) {
  Recorder::Add(Kind::Key, static_cast<uint16_t>(key), static_cast<uint8_t>(down));
  if (KeyState* s = Key(key)) Press(*s, down);
}

// The pointer leads into touches_, so it must not be kept across a call that adds or removes
// touches.
Touch* Input::FindTouch(int fingerId) {
  auto it =
      std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

void Input::TouchDown(int fingerId, Vector2 position) {
  // A finger already down only moves, and is recorded as the move.
  if (FindTouch(fingerId)) {
    TouchMove(fingerId, position);
    return;
  }
  Recorder::Add(Kind::TouchDown, int32_t{fingerId}, position.x, position.y);
  touches_.push_back({fingerId, position, {}, TouchPhase::Began});
}

void Input::TouchMove(int fingerId, Vector2 position) {
  Recorder::Add(Kind::TouchMove, int32_t{fingerId}, position.x, position.y);
  Touch* t = FindTouch(fingerId);
  // A move for an unknown or ended finger is recorded but changes nothing.
  if (!t || t->phase == TouchPhase::Ended) return;
  // Moves within a frame add up: 10 to 14 to 20 gives 10.
  t->deltaPosition += position - t->position;
  t->position = position;
  // A finger that went down this frame stays Began until the next frame.
  if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
}

void Input::TouchUp(int fingerId, Vector2 position) {
  Recorder::Add(Kind::TouchUp, int32_t{fingerId}, position.x, position.y);
  Touch* t = FindTouch(fingerId);
  if (!t) return;
  t->deltaPosition += position - t->position;
  t->position = position;
  t->phase = TouchPhase::Ended;
}

void Input::Reset() {
  Recorder::Add(Kind::InputReset);
  // Both pointer positions are zeroed together, so pointerDelta is zero after a reset instead of a
  // jump.
  pointer_ = framePointer_ = scroll_ = {};
  for (KeyState& s : buttons_) s = {};
  for (KeyState& s : keys_) s = {};
  touches_.clear();
}

}  // namespace bw::engine
