/*
 * Casts rays against boxes and spheres placed in a scene and compares the reported collider,
 * point, normal and distance with values worked out by hand. The fixture's helpers build one
 * object per collider, and Physics::Raycast finds them without being handed the scene. Most casts
 * share one downward ray from y = 10, so an expected distance is 10 minus the height of the
 * surface. A last test checks how layer names, numbers and masks convert.
 */
#include <gtest/gtest.h>

#include "engine/physics/physics.h"
#include "engine/scene/scene.h"
#include "support/expect_near.h"

using namespace bw::engine;

namespace {

class RaycastTest : public testing::Test {
 protected:
  // Size is the full edge length: a box at y = 3 with size 2 has its top at y = 4.
  BoxCollider* Box(const char* name, Vector3 position, Vector3 size, int layer = Layers::Default) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
  }
  SphereCollider* Ball(const char* name, Vector3 position, float radius, int layer = Layers::Default) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetPosition(position);
    go->SetLayer(layer);
    auto* ball = go->AddComponent<SphereCollider>();
    ball->SetRadius(radius);
    return ball;
  }

  Scene scene;
  Ray down{{0, 10, 0}, Vector3::down()};
};

}  // namespace

TEST_F(RaycastTest, ReturnsTheNearestOfOverlappingColliders) {
  Box("ground", {0, 0, 0}, {20, 1, 20});
  SphereCollider* product = Ball("product", {0.2f, 1.2f, 0}, 1.0f);
  product->SetIsTrigger(true);  // picks find triggers as well
  Box("button", {0, 1.0f, 0}, {1, 1, 1});

  auto hit = Physics::Raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, product);
  // The ray runs down x = 0 while the ball's centre is at x = 0.2, so it meets the ball at sqrt(1
  // - 0.2²), about 0.98, above the centre. That puts the hit near y = 2.18, above the button's top
  // at 1.5 and the ground's at 0.5.
  float top = 1.2f + std::sqrt(1.0f - 0.04f);
  ExpectNear(hit->point, {0, top, 0});
  // A sphere's normal points from its centre to the hit point.
  ExpectNear(hit->normal, Vector3{-0.2f, top - 1.2f, 0}.normalized());
  EXPECT_NEAR(hit->distance, 10.0f - top, 1e-4f);
  EXPECT_EQ(&hit->transform(), &product->transform());
}

TEST_F(RaycastTest, LayerMaskAndDistanceSelectWhatCounts) {
  Box("ground", {0, 0, 0}, {20, 1, 20});
  Box("wall", {0, 3, 0}, {2, 2, 2}, Layers::Obstacle);
  Box("hidden", {0, 6, 0}, {2, 2, 2}, Layers::IgnoreRaycast);
  struct Case {
    const char* what;
    uint32_t mask;
    float maxDistance;
    const char* expected;  // nullptr for no hit
    float distance;
  };
  // The tops lie at y = 7 for hidden, 4 for wall and 0.5 for ground, which gives distances 3, 6
  // and 9.5. The last two rows fix the limit as inclusive: 5.9 misses the wall and exactly 6 hits
  // it.
  const Case cases[] = {
      {"default mask skips Ignore Raycast", Layers::DefaultRaycastMask, Physics::Infinity, "wall", 6.0f},
      {"all layers", Layers::AllMask, Physics::Infinity, "hidden", 3.0f},
      {"without Obstacle", Layers::DefaultRaycastMask & ~Layers::MaskOf(Layers::Obstacle), Physics::Infinity,
       "ground", 9.5f},
      {"only Obstacle", Layers::GetMask({"Obstacle"}), Physics::Infinity, "wall", 6.0f},
      {"nothing", 0, Physics::Infinity, nullptr, 0},
      {"too short", Layers::DefaultRaycastMask, 5.9f, nullptr, 0},
      {"just long enough", Layers::DefaultRaycastMask, 6.0f, "wall", 6.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto hit = Physics::Raycast(down, c.maxDistance, c.mask);
    if (!c.expected) {
      EXPECT_FALSE(hit);
      // A missing hit has no fields to compare, so the loop moves on before the optional is
      // dereferenced.
      continue;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->gameObject().name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    ExpectNear(hit->normal, Vector3::up());
  }
}

TEST_F(RaycastTest, SkipsCollidersAroundTheOriginAndInactiveOnes) {
  // The room spans y = 8 to 12 around the origin at y = 10, and its inner faces must not count
  // either.
  Box("room", {0, 10, 0}, {4, 4, 4});  // the ray starts inside
  BoxCollider* floor = Box("floor", {0, 5, 0}, {4, 1, 4});
  auto hit = Physics::Raycast(down);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, floor);
  floor->gameObject().SetActive(false);
  EXPECT_FALSE(Physics::Raycast(down));
  // The object is switched on again first, so the next miss can only come from the disabled
  // collider.
  floor->gameObject().SetActive(true);
  floor->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast(down));
}

TEST_F(RaycastTest, HitsRotatedAndScaledShapesOnTheirSurface) {
  BoxCollider* slab = Box("slab", {0, 0, 5}, {4, 4, 1});
  // The turn brings the slab's near face to the ray at 45 degrees, so it is met 0.5 · sqrt(2),
  // about 0.71, before the centre, at distance 4.29.
  slab->transform().SetEulerAngles({0, 45, 0});
  Ray forward{{0, 0, 0}, Vector3::forward()};
  auto hit = Physics::Raycast(forward);
  ASSERT_TRUE(hit);
  // The slab's near face lies 0.5 in front of its centre along its own −z.
  EXPECT_NEAR(hit->distance, 5.0f - 0.5f * std::sqrt(2.0f), 1e-4f);
  ExpectNear(hit->normal, Vector3{-1, 0, -1}.normalized());

  GameObject* parent = scene.CreateGameObject("parent");
  parent->transform().SetPosition({0, 0, -5});
  parent->transform().SetLocalScale({3, 3, 3});
  SphereCollider* ball = Ball("ball", {0, 0, 0}, 0.5f);
  // Passing false keeps the local position, so the ball moves to the parent's place at z = -5
  // instead of staying at the world origin.
  ball->transform().SetParent(&parent->transform(), false);
  ball->SetCenter({0, 0, 1});  // world centre (0, 0, -2), radius 1.5
  auto back = Physics::Raycast({{0, 0, 0}, Vector3::back()});
  ASSERT_TRUE(back);
  EXPECT_EQ(back->collider, ball);
  // The scaled ball's near surface is at z = -2 + 1.5 = -0.5. The slab lies on the other side of
  // the origin and cannot interfere.
  EXPECT_NEAR(back->distance, 0.5f, 1e-4f);
}

TEST(LayersTest, NamesAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("Obstacle"), Layers::Obstacle);
  EXPECT_EQ(Layers::NameToLayer("UI"), Layers::UI);
  // Lookup is case-sensitive, and an unknown name gives -1.
  EXPECT_EQ(Layers::NameToLayer("obstacle"), -1);
  EXPECT_EQ(Layers::LayerToName(Layers::Obstacle), "Obstacle");
  EXPECT_EQ(Layers::LayerToName(31), "");
  EXPECT_EQ(Layers::LayerToName(-3), "");
  // The unknown name adds no bit and does not spoil the others.
  EXPECT_EQ(Layers::GetMask({"Default", "UI", "Nope"}), (1u << 0) | (1u << Layers::UI));
  // A layer beyond the 32 bits of the mask must give an empty mask, since shifting a 32-bit value
  // by 40 is undefined in C++.
  EXPECT_EQ(Layers::MaskOf(40), 0u);
}
