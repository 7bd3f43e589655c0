/*
 * Tests the geometry beneath the collider checks directly, without scenes or components. Pairs of
 * boxes and spheres are tested for overlap in both argument orders, and single shapes are tested
 * against rays that hit, pass by or point away. Boxes are given by centre, rotation and half size.
 */
#include "engine/physics/world_shape.h"

#include <gtest/gtest.h>

using namespace bw::engine;

TEST(WorldShapeTest, OverlapCases) {
  const Quaternion none = Quaternion::identity();
  const Quaternion turned = Quaternion::Euler(0, 45, 0);
  struct Case {
    const char* what;
    WorldShape a, b;
    bool overlap;
  };
  // Touching counts as overlap: with half size 1, boxes 2 apart share a face. For the turned boxes
  // the diagonal decides, where the reaches add up to sqrt(2) + 1, about 2.41: an offset of 2.3 on
  // both axes is 3.25 away and misses, 1.6 is 2.26 away and overlaps. The sphere near the corner
  // is sqrt(0.5), about 0.71, from the edge, more than its radius of 0.6.
  const Case cases[] = {
      {"boxes sharing a face", WorldShape::Box({0, 0, 0}, none, {1, 1, 1}),
       WorldShape::Box({2, 0, 0}, none, {1, 1, 1}), true},
      {"boxes apart", WorldShape::Box({0, 0, 0}, none, {1, 1, 1}),
       WorldShape::Box({2.01f, 0, 0}, none, {1, 1, 1}), false},
      // Their bounds overlap, but the turned box's corner stops short of the other's corner.
      {"turned box off a corner", WorldShape::Box({0, 0, 0}, none, {1, 1, 1}),
       WorldShape::Box({2.3f, 0, 2.3f}, turned, {1, 1, 1}), false},
      {"turned box into a corner", WorldShape::Box({0, 0, 0}, none, {1, 1, 1}),
       WorldShape::Box({1.6f, 0, 1.6f}, turned, {1, 1, 1}), true},
      {"sphere near a box corner", WorldShape::Box({0, 0, 0}, none, {1, 1, 1}),
       WorldShape::Sphere({1.5f, 1.5f, 0}, 0.6f), false},
      {"sphere on a box face", WorldShape::Box({0, 0, 0}, none, {1, 1, 1}),
       WorldShape::Sphere({1.5f, 0, 0}, 0.6f), true},
      {"sphere inside a turned box", WorldShape::Box({0, 0, 0}, turned, {3, 3, 3}),
       WorldShape::Sphere({1, 1, 1}, 0.1f), true},
      {"spheres touching", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 2, 0}, 1), true},
      {"spheres apart", WorldShape::Sphere({0, 0, 0}, 1), WorldShape::Sphere({0, 2.1f, 0}, 1), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Overlap(c.a, c.b), c.overlap);
    // The answer must not depend on the argument order, which matters most where the two shapes
    // differ in kind.
    EXPECT_EQ(Overlap(c.b, c.a), c.overlap);
  }
}

TEST(WorldShapeTest, RaysMissWhatTheyPassByOrLeaveBehind) {
  WorldShape box = WorldShape::Box({0, 0, 5}, Quaternion::identity(), {1, 1, 1});
  WorldShape ball = WorldShape::Sphere({0, 0, 5}, 1);
  ShapeHit hit;
  for (const WorldShape& shape : {box, ball}) {
    EXPECT_TRUE(RaycastShape(shape, {{0, 0, 0}, Vector3::forward()}, 100, hit));
    // Both shapes reach 1 unit towards the origin from z = 5, so one expected distance serves
    // both.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-5f);
    EXPECT_FALSE(RaycastShape(shape, {{0, 0, 0}, Vector3::back()}, 100, hit));
    EXPECT_FALSE(RaycastShape(shape, {{0, 1.01f, 0}, Vector3::forward()}, 100, hit));
    // A ray without a direction must be a miss, not a division by zero.
    EXPECT_FALSE(RaycastShape(shape, {{0, 0, 0}, Vector3::zero()}, 100, hit));
  }
}
