/*
 * Pins down the rotation conventions other code depends on: angles in degrees, the order of the
 * Euler axes, the form in which angles are read back, and interpolation along the shorter arc.
 * Most checks rotate a known vector and compare directions, which avoids depending on the
 * quaternion's sign.
 */
#include "engine/math/quaternion.h"

#include <gtest/gtest.h>

#include "support/expect_near.h"

using namespace bw::engine;

TEST(QuaternionTest, EulerTurnsForwardAsPinned) {
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
}

TEST(QuaternionTest, EulerAppliesZThenXThenY) {
  Quaternion q = Quaternion::Euler(30, 40, 50);
  // In a product the rightmost rotation acts first, so this turns about Z, then X, then Y.
  Quaternion composed =
      Quaternion::Euler(0, 40, 0) * Quaternion::Euler(30, 0, 0) * Quaternion::Euler(0, 0, 50);
  Vector3 v{0.3f, -0.7f, 1.1f};
  ExpectNear(q * v, composed * v);
}

TEST(QuaternionTest, EulerReadBackIsCanonical) {
  struct Case {
    Vector3 in, out;
  };
  // An x of 100 is past straight down, so it reads back as 80 with y and z turned by 180; negative
  // angles wrap, so -10 becomes 350.
  const Case cases[] = {
      {{100, 0, 0}, {80, 180, 180}}, {{0, 0, 0}, {0, 0, 0}},       {{0, 90, 0}, {0, 90, 0}},
      {{0, 180, 0}, {0, 180, 0}},    {{0, 270, 0}, {0, 270, 0}},   {{0, -90, 0}, {0, 270, 0}},
      {{16, 190, 0}, {16, 190, 0}},  {{16, 280, 0}, {16, 280, 0}}, {{53, 225, 0}, {53, 225, 0}},
      {{-10, 0, 0}, {350, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
    Vector3 e = Quaternion::Euler(c.in).eulerAngles();
    ExpectNear(e, c.out, 2e-3f);
    EXPECT_GE(e.x, 0.0f);
    EXPECT_LT(e.y, 360.0f);
  }
}

TEST(QuaternionTest, LookRotationTurnsForwardToTarget) {
  Vector3 dir = Vector3{-1, -1.3f, -1}.normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
  Vector3 up = Quaternion::LookRotation(dir) * Vector3::up();
  EXPECT_GT(up.y, 0.0f);
  ExpectNear(Quaternion::LookRotation(Vector3::right()).eulerAngles(), {0, 90, 0});
}

TEST(QuaternionTest, SlerpAndRotateTowardsTakeTheShortWay) {
  Quaternion a = Quaternion::Euler(0, 350, 0), b = Quaternion::Euler(0, 10, 0);
  // From 350 to 10 the short way is 20 degrees through 0; the long way would put the midpoint at
  // 180.
  ExpectNear(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0, 0, 0}, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(a, b), 20.0f, 1e-2f);
  EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 5)), 5.0f, 1e-2f);
}
