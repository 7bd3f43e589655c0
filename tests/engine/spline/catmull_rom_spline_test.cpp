/*
 * Checks a spline that is built from control points and then addressed by percent of its arc
 * length. Evaluate turns a percent into a position and Project turns a position into the nearest
 * percent, so the tests play one against the other on a bent curve instead of listing curve points
 * by hand. Build may run again on the same object and replaces what it held.
 */
#include "engine/spline/catmull_rom_spline.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/expect_near.h"

using namespace bw::engine;

namespace {

// A belt that runs east, turns north, then climbs a little.
CatmullRomSpline Bent() {
  CatmullRomSpline s;
  std::vector<Vector3> points{{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {14, 1, 16}};
  s.Build(points);
  return s;
}

}  // namespace

TEST(CatmullRomSplineTest, StraightPointsGiveAStraightLineOfTheirLength) {
  CatmullRomSpline s;
  // The legs are uneven, 5 and 15 long, so percent has to follow length: 0.25 must give x = 5, the
  // middle point, which stepping evenly by point would reach only at 0.5.
  std::vector<Vector3> points{{0, 0, 0}, {5, 0, 0}, {20, 0, 0}};
  s.Build(points);
  EXPECT_NEAR(s.length(), 20.0f, 1e-3f);
  for (double p : {0.0, 0.1, 0.25, 0.5, 0.9, 1.0}) ExpectNear(s.Evaluate(p), {20.0f * float(p), 0, 0}, 1e-3f);
  ExpectNear(s.EvaluateDirection(0.3), {1, 0, 0}, 1e-4f);
}

TEST(CatmullRomSplineTest, PassesThroughItsPointsAtEvenArcLengthSteps) {
  CatmullRomSpline s = Bent();
  for (Vector3 p : s.points()) ExpectNear(s.Evaluate(s.Project(p)), p, 1e-2f);
  ExpectNear(s.Evaluate(0), {0, 0, 0}, 1e-5f);
  ExpectNear(s.Evaluate(1), {14, 1, 16}, 1e-4f);
  ExpectNear(s.Evaluate(-3), {0, 0, 0}, 1e-5f);
  ExpectNear(s.Evaluate(7), {14, 1, 16}, 1e-4f);
  const int steps = 50;
  float step = s.length() / steps;
  // The curve passes through its points, so it can't be shorter than the straight legs: 10, 10 and
  // the root of 4² + 1² + 6² = 53. The 0.5 is slack.
  EXPECT_GT(s.length(), 10.0f + 10.0f + std::sqrt(53.0f) - 0.5f);
  for (int i = 1; i <= steps; ++i)
    EXPECT_NEAR(Vector3::Distance(s.Evaluate(double(i - 1) / steps), s.Evaluate(double(i) / steps)), step,
                step * 0.02f);
}

TEST(CatmullRomSplineTest, ProjectFindsTheNearestPercent) {
  CatmullRomSpline s = Bent();
  struct Case {
    const char* what;
    Vector3 point;
    double expected;  // negative: check against the curve point instead
  };
  const Case cases[] = {
      {"before the start", {-5, 0, 0}, 0.0},    {"past the end", {30, 5, 40}, 1.0},
      {"beside the first leg", {4, 0, -3}, -1}, {"inside the bend", {8, 0, 2}, -1},
      {"outside the bend", {13, 0, -3}, -1},    {"above the last leg", {12, 4, 13}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    double p = s.Project(c.point);
    if (c.expected >= 0) {
      EXPECT_NEAR(p, c.expected, 1e-6);
      continue;
    }
    // No percent brings the curve nearer than the one found.
    float found = Vector3::Distance(s.Evaluate(p), c.point);
    // Samples 1001 percents; the small allowance covers the rounding of a numeric search.
    for (int i = 0; i <= 1000; ++i)
      EXPECT_GE(Vector3::Distance(s.Evaluate(i / 1000.0), c.point), found - 2e-3f);
  }
  for (double p : {0.05, 0.33, 0.5, 0.72, 0.97}) EXPECT_NEAR(s.Project(s.Evaluate(p)), p, 1e-3);
}

TEST(CatmullRomSplineTest, DegenerateInputs) {
  CatmullRomSpline s;
  s.Build({});
  EXPECT_TRUE(s.empty());
  EXPECT_EQ(s.length(), 0.0f);
  ExpectNear(s.Evaluate(0.5), {0, 0, 0}, 0);
  EXPECT_EQ(s.Project({1, 2, 3}), 0.0);

  std::vector<Vector3> one{{3, 1, 2}, {3, 1, 2}};  // repeated points count once
  s.Build(one);
  EXPECT_EQ(s.points().size(), 1u);
  EXPECT_EQ(s.length(), 0.0f);
  ExpectNear(s.Evaluate(0.7), {3, 1, 2}, 0);
  // With no length there is no tangent, and the direction falls back to +z.
  ExpectNear(s.EvaluateDirection(0.7), {0, 0, 1}, 0);

  std::vector<Vector3> repeated{{0, 0, 0}, {0, 0, 0}, {0, 0, 4}, {0, 0, 4}, {0, 0, 8}};
  s.Build(repeated);
  EXPECT_EQ(s.points().size(), 3u);
  EXPECT_NEAR(s.length(), 8.0f, 1e-3f);
}
