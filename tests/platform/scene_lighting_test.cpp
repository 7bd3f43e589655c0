// The sun's shadow map covers what the camera sees, and holds still while the
// camera pans by less than a texel.
#include "platform/sdl/scene_lighting.h"

#include <gtest/gtest.h>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

namespace bw::platform {
namespace {

using engine::Vector3;

class ShadowFitTest : public test::EngineTest {
 protected:
  void SetUp() override {
    engine::Screen::SetSize(750, 1334);
    go_ = engine::GameObject::Create("Camera");
    go_->transform().SetPosition({7, 16, 10});
    go_->transform().SetEulerAngles({53, 215, 0});
    camera_ = go_->AddComponent<engine::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(15);
  }
  engine::GameObject* go_ = nullptr;
  engine::Camera* camera_ = nullptr;
  SceneLighting lighting_;
};

TEST_F(ShadowFitTest, EveryGroundPointTheCameraSeesLiesInsideTheMap) {
  engine::Matrix4x4 fit = FitShadowProjection(*camera_, lighting_, 2048);
  for (float vx : {0.0f, 0.5f, 1.0f})
    for (float vy : {0.0f, 0.5f, 1.0f}) {
      engine::Ray ray = camera_->ViewportPointToRay({vx, vy});
      // The ray has to point down to meet the ground, which also keeps the division below away
      // from zero.
      ASSERT_LT(ray.direction.y, 0.0f);
      for (float y : {lighting_.shadowFloor, 0.0f, 3.0f}) {
        // Solves origin.y + t * direction.y = y for t: from height 16 with direction.y -0.8, the
        // plane y = 0 is met at t = 20.
        Vector3 ground = ray.GetPoint((y - ray.origin.y) / ray.direction.y);
        Vector3 clip = fit.MultiplyPoint(ground);
        EXPECT_LE(std::fabs(clip.x), 1.0f);
        EXPECT_LE(std::fabs(clip.y), 1.0f);
        EXPECT_LE(std::fabs(clip.z), 1.0f);
      }
    }
}

TEST_F(ShadowFitTest, PanningMovesTheMapByWholeTexelsAndKeepsItsScale) {
  const engine::Matrix4x4 before = FitShadowProjection(*camera_, lighting_, 2048);
  for (float pan : {0.001f, 0.02f, 0.37f, 3.0f}) {
    SCOPED_TRACE(pan);
    go_->transform().SetPosition({7 + pan, 16, 10 - pan * 0.5f});
    engine::Matrix4x4 after = FitShadowProjection(*camera_, lighting_, 2048);
    // These four elements form the upper left 2 x 2 block in either storage order. They are
    // compared exactly, because a tiny change of scale would make shadow edges crawl.
    for (int i : {0, 1, 4, 5}) EXPECT_EQ(after.m[i], before.m[i]) << "the texel size changed";
    // A world point moves across the map by a whole number of texels: the shadows hold still.
    Vector3 a = before.MultiplyPoint({0, 0, 0}), b = after.MultiplyPoint({0, 0, 0});
    // Clip space is 2 wide, so half the difference times 2048 counts texels: a shift of 0.0078125
    // is 8 texels.
    for (float texels : {(b.x - a.x) * 0.5f * 2048, (b.y - a.y) * 0.5f * 2048})
      EXPECT_NEAR(texels, std::round(texels), 0.05f);
  }
}

TEST_F(ShadowFitTest, TheGroundsDepthPlaneGivesEachGroundPointItsMapDepth) {
  // World to the map's texture space, as the renderer samples it.
  const engine::Matrix4x4 toTexture = engine::Matrix4x4::Translate({0.5f, 0.5f, 0.5f}) *
                                      engine::Matrix4x4::Scale({0.5f, 0.5f, 0.5f}) *
                                      FitShadowProjection(*camera_, lighting_, 1024);
  for (float height : {0.0f, 0.02f, 1.5f}) {
    SCOPED_TRACE(height);
    Vector3 plane;
    ASSERT_TRUE(GroundDepthPlane(toTexture, height, plane));
    for (Vector3 p : {Vector3{0, height, 0}, Vector3{-22, height, 43}, Vector3{14, height, -9}}) {
      Vector3 t = toTexture.MultiplyPoint(p);
      EXPECT_NEAR(t.x * plane.x + t.y * plane.y + plane.z, t.z, 1e-4f) << p.x << ", " << p.z;
    }
  }
  // A map whose v is the world's height sees the ground edge-on: all of it on one row.
  Vector3 plane;
  EXPECT_FALSE(GroundDepthPlane(engine::Matrix4x4::Scale({1, 1, 1}), 0, plane));
}

}  // namespace
}  // namespace bw::platform
