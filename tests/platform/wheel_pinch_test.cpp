// The mouse wheel as a two-finger pinch, frame by frame, as the camera reads it.
#include "platform/sdl/wheel_pinch.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace bw::platform {
namespace {

using engine::Input;
using engine::TouchPhase;

class WheelPinchTest : public ::testing::Test {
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

}  // namespace
}  // namespace bw::platform
