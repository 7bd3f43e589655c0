/*
 * Turns SDL events into calls on the engine's static Input, with positions taken through the
 * letterbox set by SetView. A frame runs BeginFrame, then Handle for its events, then EndEvents,
 * because wheel steps are zeroed at the start, summed in between and handed to the pinch at the
 * end. Touches go through a small slot table that maps SDL's finger ids to indices from 0 to 9.
 * While a frame is scripted, pointer events are dropped but keys still pass.
 */
#include "platform/sdl/sdl_input.h"

#include <SDL.h>

#include <vector>

#include "engine/input/input.h"

namespace bw::platform {

using engine::Input;
using engine::KeyCode;

namespace {

// Letters and digits are mapped by their offset, which relies on KeyCode keeping A to Z and Alpha0
// to Alpha9 in consecutive order. SDLK_c, for example, is 2 past SDLK_a and gives A + 2. A key
// without a mapping gives None, which Handle ignores.
KeyCode ToKeyCode(SDL_Keycode key) {
  if (key >= SDLK_a && key <= SDLK_z)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  switch (key) {
    case SDLK_SPACE:
      return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:  // a phone's back key
      return KeyCode::Escape;
    case SDLK_BACKSPACE:
      return KeyCode::Backspace;
    case SDLK_TAB:
      return KeyCode::Tab;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LSHIFT:
      return KeyCode::LeftShift;
    case SDLK_RSHIFT:
      return KeyCode::RightShift;
    case SDLK_LCTRL:
      return KeyCode::LeftControl;
    case SDLK_RCTRL:
      return KeyCode::RightControl;
    default:
      return KeyCode::None;
  }
}

// SDL numbers the middle button 2 and the right one 3, while here right is 1 and middle is 2, so
// subtracting one would swap them. Other buttons give -1 and are ignored.
int ToButton(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

bool IsPointerEvent(uint32_t type) {
  switch (type) {
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return true;
    default:
      return false;
  }
}

}  // namespace

void SdlInput::SetView(const Letterbox& box, float pixelScale, int windowWidth, int windowHeight,
                       int drawableHeight, int logicalWidth, int logicalHeight) {
  box_ = box;
  pixelScale_ = pixelScale;
  // At least 1, so a window reported with no size still gives a usable factor for touch fractions.
  windowWidth_ = windowWidth > 0 ? windowWidth : 1;
  windowHeight_ = windowHeight > 0 ? windowHeight : 1;
  drawableHeight_ = drawableHeight;
  logicalWidth_ = logicalWidth;
  logicalHeight_ = logicalHeight;
}

engine::Vector2 SdlInput::ToLogical(float windowX, float windowY) const {
  return box_.ToLogical({windowX, windowY}, pixelScale_, logicalWidth_, logicalHeight_, drawableHeight_);
}

void SdlInput::BeginFrame(bool scripted) {
  // Runs only on the change from unscripted to scripted; repeating it in later scripted frames
  // would release the buttons the script holds. It must come before Input::BeginFrame, which hides
  // the release.
  if (scripted && !scripted_) LetGo();
  scripted_ = scripted;
  Input::BeginFrame();
  wheelSteps_ = 0.0f;
}

void SdlInput::LetGo() {
  for (int button = 0; button < Input::ButtonCount; ++button) Input::SetButton(button, false);
  // A copy, so the loop does not depend on what TouchUp does to the live list.
  const std::vector<engine::Touch> touches = Input::touches();
  for (const engine::Touch& t : touches)
    if (t.fingerId >= 0 && t.fingerId < kMaxFingers && fingerUsed_[t.fingerId])
      Input::TouchUp(t.fingerId, t.position);
  for (bool& used : fingerUsed_) used = false;
  pinch_.Lift();
}

// Finds the slot of a finger, or with create takes the lowest free one: if fingers in slots 0 and
// 1 are down and the first lifts, the next new finger gets 0. Returns -1 for an unknown finger or
// when ten are already down.
int SdlInput::FingerSlot(int64_t sdlFinger, bool create) {
  for (int i = 0; i < kMaxFingers; ++i)
    if (fingerUsed_[i] && fingers_[i] == sdlFinger) return i;
  if (!create) return -1;
  for (int i = 0; i < kMaxFingers; ++i)
    if (!fingerUsed_[i]) {
      fingerUsed_[i] = true;
      fingers_[i] = sdlFinger;
      return i;
    }
  return -1;
}

void SdlInput::Handle(const SDL_Event& e) {
  if (scripted_ && IsPointerEvent(e.type)) return;
  switch (e.type) {
    case SDL_MOUSEMOTION:
      Input::SetPointerPosition(ToLogical(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      int button = ToButton(e.button.button);
      if (button < 0) break;
      Input::SetPointerPosition(ToLogical(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
      Input::SetButton(button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    case SDL_MOUSEWHEEL: {
      float y = e.wheel.preciseY, x = e.wheel.preciseX;
      // A flipped wheel reports its values negated, so they are turned back to keep one sign for
      // scroll and pinch.
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
        x = -x;
        y = -y;
      }
      Input::AddScroll({x, y});
      wheelSteps_ += y;
      break;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // Touch positions come as fractions of the window.
      engine::Vector2 at = ToLogical(e.tfinger.x * static_cast<float>(windowWidth_),
                                     e.tfinger.y * static_cast<float>(windowHeight_));
      // Only a press may claim a slot. A finger held since before a scripted stretch lost its slot
      // in LetGo, so its later moves and release are ignored until it presses again.
      int slot = FingerSlot(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
      if (slot < 0) break;
      if (e.type == SDL_FINGERDOWN) {
        Input::TouchDown(slot, at);
      } else if (e.type == SDL_FINGERMOTION) {
        Input::TouchMove(slot, at);
      } else {
        Input::TouchUp(slot, at);
        // Freed after TouchUp, so the slot can serve another finger.
        fingerUsed_[slot] = false;
      }
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // The system's auto-repeat is skipped: a held key is reported down once.
      if (e.key.repeat) break;
      KeyCode key = ToKeyCode(e.key.keysym.sym);
      if (key != KeyCode::None) Input::SetKey(key, e.type == SDL_KEYDOWN);
      break;
    }
    default:
      break;
  }
}

void SdlInput::EndEvents() { pinch_.Step(wheelSteps_, Input::mousePosition()); }

void SdlInput::Reset() {
  Input::Reset();
  // Clearing the flags is enough, as an id in fingers_ counts only while its flag is set.
  for (bool& used : fingerUsed_) used = false;
  pinch_ = WheelPinch();
}

}  // namespace bw::platform
