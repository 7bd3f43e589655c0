// SDL's events into the engine's input, and the frames whose pointer and
// touches the console scripts: the player's mouse and fingers may neither
// leak into such frames nor be left half-pressed by them.
#include "platform/sdl/sdl_input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace bw::platform {
namespace {

using engine::Input;
using engine::Vector2;

// One size is passed for every extent SetView takes, so a window point differs from a screen point
// only in its flipped y: 200 from the top becomes 800 - 200 = 600 from the bottom.
constexpr int kWidth = 450, kHeight = 800;
// Differs from the ids the player's fingers have in these tests (77 and 5), so the console's touch
// cannot be taken for one of theirs.
constexpr int kScriptFinger = -300;

// SDL_Event is a union: motion and button events keep their x and y in different members, so the
// type decides which one is filled.
SDL_Event Mouse(uint32_t type, int x, int y) {
  SDL_Event e{};
  e.type = type;
  if (type == SDL_MOUSEMOTION) {
    e.motion.x = x;
    e.motion.y = y;
  } else {
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
  }
  return e;
}

// SDL gives touch positions as fractions of the window from its top left, so x and y here run from
// 0 to 1 and are not pixels.
SDL_Event Finger(uint32_t type, SDL_FingerID id, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = x;
  e.tfinger.y = y;
  return e;
}

// Only preciseY carries the steps; the integer y stays zero, so a handler reading that one would
// see no scroll.
SDL_Event Wheel(float steps) {
  SDL_Event e{};
  e.type = SDL_MOUSEWHEEL;
  e.wheel.preciseY = steps;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  return e;
}

// The scancode stays zero, so the key can be recognised by its keycode alone.
SDL_Event Key(uint32_t type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = key;
  return e;
}

class SdlInputTest : public test::EngineTest {
 protected:
  void SetUp() override {
    // Input is static and outlives a test, so a button or touch left held would otherwise show up
    // in the next one.
    Input::Reset();
    input_.SetView(Letterbox::Fit(kWidth, kHeight, kWidth, kHeight), 1.0f, kWidth, kHeight, kHeight, kWidth,
                   kHeight);
  }

  // One frame as the window runner makes it: begin, the events, the wheel's pinch.
  void Frame(std::initializer_list<SDL_Event> events, bool scripted = false) {
    input_.BeginFrame(scripted);
    for (const SDL_Event& e : events) input_.Handle(e);
    input_.EndEvents();
  }
  // True only in a frame where the left button changes state; a button merely held gives false.
  static bool AnyButtonEdge() { return Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0); }

  SdlInput input_;
};

TEST_F(SdlInputTest, WindowPointsBecomeBottomLeftScreenPixels) {
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200)});
  EXPECT_EQ(Input::mousePosition(), (Vector2{100, kHeight - 200}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // 0.25 of the way down an 800 high window is 200 from the top, so the touch lies at 600, which
  // is kHeight * 0.75.
  Frame({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f)});
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{kWidth / 2, kHeight * 0.75f}));
}

TEST_F(SdlInputTest, AScriptedFrameLetsGoOfWhatThePlayerHeldWithoutShowingIt) {
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 100, 200), Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f), Wheel(1)});
  ASSERT_TRUE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 3) << "the finger and the wheel's two";

  // No events are passed, so letting go is the work of BeginFrame(true) itself and does not wait
  // for the player to release anything.
  Frame({}, true);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(AnyButtonEdge()) << "the release is not a release the game sees";
  EXPECT_EQ(Input::touchCount(), 0);

  // The console's own press then shows as one.
  input_.BeginFrame(true);
  // The down edge needs a button that was up: had the frames before left the player's press in
  // place, this would be no change and no edge.
  Input::SetButton(0, true);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
}

TEST_F(SdlInputTest, ThePlayersPointerEventsDuringScriptedFramesAreDroppedAndKeysAreNot) {
  // The console's state is set before the player's events are handled, so an event that slipped
  // through would overwrite it: the motion to 50, 50 would put the pointer at 50, 750.
  input_.BeginFrame(true);
  Input::SetPointerPosition({300, 300});
  Input::SetButton(0, true);
  Input::TouchDown(kScriptFinger, {300, 300});
  for (const SDL_Event& e : {Mouse(SDL_MOUSEMOTION, 50, 50), Mouse(SDL_MOUSEBUTTONUP, 50, 50),
                             Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f), Wheel(-3), Key(SDL_KEYDOWN, SDLK_a)})
    input_.Handle(e);
  input_.EndEvents();
  EXPECT_EQ(Input::mousePosition(), (Vector2{300, 300}));
  EXPECT_TRUE(Input::GetMouseButton(0)) << "the player's release does not end the console's press";
  EXPECT_EQ(Input::touchCount(), 1) << "only the console's finger";
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2{});
  EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::A));

  // A later scripted frame keeps the console's press: only the first one lets go.
  Frame({}, true);
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::touchCount(), 1);
  // The console lets go in a scripted frame of its own, because its press and finger last from one
  // scripted frame to the next until it ends them.
  input_.BeginFrame(true);
  Input::SetButton(0, false);
  Input::TouchUp(kScriptFinger, {300, 300});
  EXPECT_TRUE(Input::GetMouseButtonUp(0));

  // The player's own frames take the events again.
  Frame({Mouse(SDL_MOUSEBUTTONDOWN, 20, 30)});
  EXPECT_EQ(Input::mousePosition(), (Vector2{20, kHeight - 30}));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(SdlInputTest, AFingerLetGoByAScriptedFrameStaysIgnoredUntilItLifts) {
  Frame({Finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)});
  Frame({}, true);
  // The finger is still down for SDL but its touch is gone; a motion must not bring it back as a
  // touch that never began.
  Frame({Finger(SDL_FINGERMOTION, 77, 0.6f, 0.5f)});
  EXPECT_EQ(Input::touchCount(), 0) << "a move of a finger the game no longer knows";
  // The lift ends the ignoring of id 77, so the same id going down in the next frame is a new
  // touch.
  Frame({Finger(SDL_FINGERUP, 77, 0.6f, 0.5f)});
  Frame({Finger(SDL_FINGERDOWN, 77, 0.2f, 0.5f)});
  EXPECT_EQ(Input::touchCount(), 1) << "pressed again, it counts";
}

}  // namespace
}  // namespace bw::platform
