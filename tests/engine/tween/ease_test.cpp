/*
 * EaseValue maps the progress of a tween to the share of the way covered. The first test holds the
 * listed eases to exact end points and to clamping, and the second samples the curves in between,
 * where some leave the range from 0 to 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace bw::engine;

namespace {

// The end point test walks this list, so an ease that is not entered here goes unchecked there.
constexpr Ease kAllEases[] = {Ease::Linear,    Ease::InQuad,    Ease::OutQuad,    Ease::InOutQuad,
                              Ease::InCubic,   Ease::OutCubic,  Ease::InOutCubic, Ease::InSine,
                              Ease::OutSine,   Ease::InOutSine, Ease::InBack,     Ease::OutBack,
                              Ease::OutBounce, Ease::Flash};

}  // namespace

TEST(EaseTest, EveryEaseStartsAtZeroAndEndsExactlyAtOne) {
  for (Ease ease : kAllEases) {
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
    // Out-of-range progress is clamped, NaN counts as not started.
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
    EXPECT_EQ(EaseValue(ease, 2.0f), 1.0f);
    EXPECT_EQ(EaseValue(ease, std::nanf("")), 0.0f);
  }
}

TEST(EaseTest, CurvesHaveTheirShapes) {
  struct Case {
    Ease ease;
    float t;
    float value;
  };
  // InOutQuad at 0.25 gives 2 * 0.25 * 0.25 = 0.125. Flash turns back on its way: it is at 0.5
  // both at 1/6 and at 1/2, at 0 again at 2/3, and ends at 1.
  const Case cases[] = {
      {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},   {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},     {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 0.2928932f},   {Ease::OutSine, 0.5f, 0.7071068f},
      {Ease::InOutSine, 0.5f, 0.5f},      {Ease::InBack, 0.5f, -0.0876975f},  // dips below the start
      {Ease::OutBack, 0.5f, 1.0876975f},                                      // overshoots the end
      {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::Flash, 1.0f / 6, 0.5f},
      {Ease::Flash, 0.5f, 0.5f},          {Ease::Flash, 2.0f / 3, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // Sines and thirds have no exact float, hence the tolerance.
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5f);
  }
}
