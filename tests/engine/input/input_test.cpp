/*
 * Feeds raw pointer, button, touch, key and wheel events into the static Input state and checks
 * what a game would read back in the same frame. Each simulated frame opens with BeginFrame, which
 * ends the previous frame's edges and deltas while held state carries over; the events follow,
 * then the queries. Button and Key pack the three queries for one control into an Edges value, so
 * a single comparison covers down, held and up. The fixture resets Input around each test because
 * the state outlives the test object.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

using namespace bw::engine;

namespace {

class InputTest : public testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

// Field order matters: the expected values are written as down, held, up.
struct Edges {
  bool down, held, up;
  bool operator==(const Edges&) const = default;
};

Edges Button(int b) {
  return {Input::GetMouseButtonDown(b), Input::GetMouseButton(b), Input::GetMouseButtonUp(b)};
}
Edges Key(KeyCode k) { return {Input::GetKeyDown(k), Input::GetKey(k), Input::GetKeyUp(k)}; }

}  // namespace

TEST_F(InputTest, PointerPressHoldReleaseAndDrag) {
  Input::BeginFrame();
  Input::SetPointerPosition({100, 200});
  Input::SetButton(0, true);
  EXPECT_EQ(Button(0), (Edges{true, true, false}));
  EXPECT_EQ(Button(1), (Edges{false, false, false}));

  Input::BeginFrame();
  Input::SetPointerPosition({130, 180});
  EXPECT_EQ(Button(0), (Edges{false, true, false}));
  // The delta is the move since the last frame: 130 - 100 = 30 and 180 - 200 = -20.
  EXPECT_EQ(Input::pointerDelta(), (Vector2{30, -20}));
  EXPECT_EQ(Input::mousePosition(), (Vector2{130, 180}));

  Input::BeginFrame();
  EXPECT_EQ(Input::pointerDelta(), (Vector2{0, 0}));
  Input::SetButton(0, false);
  Input::SetButton(0, false);  // a repeated release is no second edge
  EXPECT_EQ(Button(0), (Edges{false, false, true}));

  // A tap that goes down and up between two frames still shows both edges.
  Input::BeginFrame();
  Input::SetButton(0, true);
  Input::SetButton(0, false);
  // Held is already false here, so code that polls only the held state would miss the tap.
  EXPECT_EQ(Button(0), (Edges{true, false, true}));
  Input::BeginFrame();
  EXPECT_EQ(Button(0), (Edges{false, false, false}));

  // These are the two indices just outside the valid range; setting them is ignored and reading
  // them gives false.
  for (int bad : {-1, Input::ButtonCount}) {
    Input::SetButton(bad, true);
    EXPECT_EQ(Button(bad), (Edges{false, false, false}));
  }
}

TEST_F(InputTest, TouchPhasesRunBeganMovedStationaryEnded) {
  Input::BeginFrame();
  Input::TouchDown(7, {10, 10});
  Input::TouchMove(7, {12, 10});  // moving in its first frame keeps it Began
  // Touches are listed in order of arrival, not by id, so finger 7 stays at index 0.
  Input::TouchDown(3, {50, 50});
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 7);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{12, 10}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);

  Input::BeginFrame();
  Input::TouchMove(3, {40, 60});
  Input::TouchMove(3, {30, 70});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{0, 0}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // Moves within a frame add up: from (50, 50) by way of (40, 60) to (30, 70) is (-20, 20).
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, (Vector2{-20, 20}));

  Input::BeginFrame();
  Input::TouchUp(7, {14, 11});
  Input::TouchMove(7, {99, 99});  // nothing moves a lifted finger
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Input::GetTouch(0).position, (Vector2{14, 11}));
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);

  Input::BeginFrame();
  // The lifted finger stayed listed for the frame of its Ended phase; now it is dropped and finger
  // 3 shifts down to index 0.
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 3);
  Input::TouchUp(42, {0, 0});  // an unknown finger is ignored
  EXPECT_EQ(Input::touchCount(), 1);
  // An index past the end yields a default touch whose id 0 looks like a real id, so check
  // touchCount first.
  Touch none = Input::GetTouch(5);
  EXPECT_EQ(none.fingerId, 0);
  EXPECT_EQ(none.position, (Vector2{0, 0}));
}

TEST_F(InputTest, KeysAndWheel) {
  Input::BeginFrame();
  Input::SetKey(KeyCode::A, true);
  Input::AddScroll({0, 1});
  Input::AddScroll({0, 2});
  EXPECT_EQ(Key(KeyCode::A), (Edges{true, true, false}));
  EXPECT_EQ(Key(KeyCode::B), (Edges{false, false, false}));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 3}));

  Input::BeginFrame();
  EXPECT_EQ(Key(KeyCode::A), (Edges{false, true, false}));
  EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0, 0}));
  Input::SetKey(KeyCode::A, false);
  EXPECT_EQ(Key(KeyCode::A), (Edges{false, false, true}));

  for (KeyCode bad : {KeyCode::None, KeyCode::Count, static_cast<KeyCode>(-4)}) {
    Input::SetKey(bad, true);
    EXPECT_EQ(Key(bad), (Edges{false, false, false}));
  }
}

TEST_F(InputTest, ResetReleasesEverything) {
  Input::SetButton(0, true);
  Input::SetKey(KeyCode::Space, true);
  Input::TouchDown(1, {5, 5});
  Input::SetPointerPosition({9, 9});
  Input::Reset();
  // Reset raises no up edge: the button reads as if it had never been pressed.
  EXPECT_EQ(Button(0), (Edges{false, false, false}));
  EXPECT_EQ(Key(KeyCode::Space), (Edges{false, false, false}));
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_EQ(Input::pointerDelta(), (Vector2{0, 0}));
}
