// The desktop's mouse wheel, turned into a pinch, zooming the game's camera:
// one notch is one size unit, seven cross the range, trackpad fractions add
// up smoothly, and away from the player zooms in.
#include <gtest/gtest.h>

#include <vector>

#include "core/send.h"
#include "engine/input/input.h"
#include "platform/sdl/wheel_pinch.h"
#include "scene/shipping_game.h"

namespace bw::test {
namespace {

using engine::Input;

class CameraWheelZoomTest : public ShippingGame {
 protected:
  void SetUp() override {
    ShippingGame::SetUp();
    Cmd("guide skip");
  }
};

TEST_F(CameraWheelZoomTest, EachNotchMovesTheSizeGoalByOneUnitWithinTheRange) {
  struct Case {
    float start;
    std::vector<float> frames;  // wheel steps of each frame, positive away from the player
    float orSize;
  } cases[] = {
      {15, {1}, 14},  // away from the player: closer
      {15, {-1}, 16},
      {15, {1, 1, -1}, 14},
      {17, {1, 1, 1, 1, 1, 1, 1}, 10},  // seven notches from the farthest to the nearest
      {10, {-7}, 17},
      {15, {0.25f, 0.25f, 0.25f, 0.25f}, 14},  // a trackpad's smooth scroll
      {15, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, 14},
      {15, {20}, 10},
      {15, {-1000}, 17},  // fingers closed together still zoom out
  };
  const engine::Vector2 pointer{375, 667};
  for (const Case& c : cases) {
    Send::SendMsg(SendType::FactoryChange);
    Cam().OrSize = c.start;
    platform::WheelPinch pinch;
    for (float steps : c.frames) {
      Input::BeginFrame();
      pinch.Step(steps, pointer);
      Frames(1);
    }
    while (pinch.active()) {
      Input::BeginFrame();
      pinch.Step(0, pointer);
      Frames(1);
    }
    Input::BeginFrame();
    EXPECT_NEAR(Cam().OrSize, c.orSize, 1e-3f)
        << "from " << c.start << ", " << testing::PrintToString(c.frames);
  }
}

}  // namespace
}  // namespace bw::test
