// The mouse wheel as a two-finger pinch, frame by frame, as the camera reads it.
#include "platform/sdl/wheel_pinch.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input.h"
#include "support/engine_test.h"

namespace bw::platform {
namespace {

using engine::Input;
using engine::TouchPhase;

class WheelPinchTest : public test::EngineTest {
 protected:
  void SetUp() override { Input::Reset(); }
  void Frame(float steps) {
    Input::BeginFrame();
    pinch_.Step(steps, {300, 500});
  }
  float Spread() const {
    return Input::touchCount() == 2 ? Input::GetTouch(1).position.x - Input::GetTouch(0).position.x : -1.0f;
  }
  WheelPinch pinch_;
};

TEST_F(WheelPinchTest, AStepPutsTwoFingersDownThenSpreadsThemForOneFrame) {
  Frame(0);
  EXPECT_EQ(Input::touchCount(), 0) << "no wheel, no fingers";

  Frame(1);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_FLOAT_EQ(Spread(), WheelPinch::kRestDistance);
  EXPECT_FLOAT_EQ((Input::GetTouch(0).position.x + Input::GetTouch(1).position.x) / 2, 300.0f);

  Frame(0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_FLOAT_EQ(Spread(), WheelPinch::kRestDistance + WheelPinch::kSpreadPerStep);

  Frame(0);
  EXPECT_FLOAT_EQ(Spread(), WheelPinch::kRestDistance) << "back at rest: the zoom stops";
}

TEST_F(WheelPinchTest, StepsTowardTheUserCloseTheFingersAndAPauseLiftsThem) {
  Frame(-2);
  Frame(0);
  EXPECT_FLOAT_EQ(Spread(), WheelPinch::kRestDistance - 2 * WheelPinch::kSpreadPerStep);
  Frame(0);
  for (int i = 0; i < WheelPinch::kLiftAfterFrames - 1; ++i) Frame(0);
  ASSERT_EQ(Input::touchCount(), 2);
  Frame(0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(pinch_.active());
  Frame(0);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WheelPinchTest, EachFramesStepsSpreadTheFingersFromRestInProportion) {
  struct Case {
    std::vector<float> frames;  // wheel steps of each frame
    float steps;                // the spread after the last frame, in steps
  } cases[] = {
      {{1, 0}, 1},
      {{-1, 0}, -1},
      {{0.3f, 0.4f}, 0.7f},  // what came with the fingers going down is kept, not lost
      {{0.1f, 0.1f, 0.1f}, 0.1f},
      {{1, 0, 2}, 2},  // from rest each frame, not piled onto the last spread
      {{1, 0, 0}, 0},
      // Closed together and no further: crossed fingers would be a spread.
      {{-1000, 0}, -WheelPinch::kRestDistance / WheelPinch::kSpreadPerStep},
  };
  for (const Case& c : cases) {
    Input::Reset();
    pinch_ = WheelPinch();
    for (float steps : c.frames) Frame(steps);
    EXPECT_NEAR(Spread(), WheelPinch::kRestDistance + c.steps * WheelPinch::kSpreadPerStep, 1e-3f)
        << testing::PrintToString(c.frames);
  }
}

}  // namespace
}  // namespace bw::platform
