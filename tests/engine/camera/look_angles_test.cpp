// The headings and looks the factory scene sets by Euler angles.
#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/expect_near.h"

using namespace bw::engine;

TEST(LookAnglesTest, YawsTurnForwardToTheCompassPoints) {
  struct Case {
    float yaw;
    Vector3 forward;
  };
  // The worker faces 180 at rest and 270 at the truck; the truck drives in at 180.
  const Case cases[] = {
      {0, {0, 0, 1}}, {90, {1, 0, 0}}, {180, {0, 0, -1}}, {270, {-1, 0, 0}}, {-90, {-1, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.yaw);
    Quaternion q = Quaternion::Euler(0, c.yaw, 0);
    ExpectNear(q * Vector3::forward(), c.forward);
    ExpectNear(q * Vector3::up(), Vector3::up());
    ExpectNear(Quaternion::LookRotation(c.forward) * Vector3::forward(), c.forward);
  }
}

TEST(LookAnglesTest, LightningTurnsBackAndTiltsDownAfterLookingAtTheProduct) {
  Scene scene;
  GameObject* fx = scene.CreateGameObject("Lightning");
  const Vector3 floor{-10, 0, 4};
  fx->transform().SetPosition(floor + Vector3::up() * 3.6f);
  for (Vector3 product : {Vector3{-12, 0.5f, 4}, Vector3{-10, 0.5f, 9}, Vector3{-7, 0.5f, 1}}) {
    fx->transform().LookAt(product);
    float yaw = fx->transform().eulerAngles().y;
    Vector3 flat = product - fx->transform().position();
    EXPECT_NEAR(yaw, Mathf::Repeat(std::atan2(flat.x, flat.z) * Mathf::Rad2Deg, 360), 1e-2f);

    fx->transform().SetEulerAngles({16, yaw + 190, 0});
    Vector3 e = fx->transform().eulerAngles();
    ExpectNear(e, {16, Mathf::Repeat(yaw + 190, 360), 0}, 2e-3f);
    // Pitch 16 tilts the forward axis 16 degrees below the horizon.
    Vector3 f = fx->transform().forward();
    EXPECT_NEAR(std::asin(-f.y) * Mathf::Rad2Deg, 16.0f, 1e-2f);
  }
}
