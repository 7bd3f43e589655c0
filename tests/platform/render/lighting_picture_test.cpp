// The engine's render settings in the picture: the sun's colour and the
// ambient light the tops of things as set, and the shadows follow the sun's
// direction and strength.
#include "engine/render/render_settings.h"
#include "render_fixture.h"
#include "test_scene.h"

namespace bw::platform::test {
namespace {

using engine::Color;
using engine::RenderSettings;
using engine::Vector3;

class LightingPicture : public RenderTest {
 protected:
  void SetUp() override {
    RenderSettings::ResetCurrent();
    RenderTest::SetUp();
    scene_ = TestScene::Build();
    scene_.sparks->Stop(true, engine::StopBehavior::StopEmittingAndClear);
  }

  // A surface facing straight up in full sun under these settings.
  static Color LitTop(const RenderSettings& s, Color albedo) {
    float sun = s.towardSun.y;
    return {albedo.r * (s.sky.r + s.sun.r * sun), albedo.g * (s.sky.g + s.sun.g * sun),
            albedo.b * (s.sky.b + s.sun.b * sun)};
  }
  static float Brightness(Color c) { return c.r + c.g + c.b; }

  TestScene scene_;
};

TEST_F(LightingPicture, TheSunAndAmbientInForceLightTheTopsAsSet) {
  const engine::Camera& cam = *scene_.camera;
  // Open ground on the sunny side of everything under both suns.
  const Vector3 groundAt{0, 0, -1.2f};
  const Vector3 boxTop = TestScene::kRedBoxAt + Vector3{0, 0.5f, 0};
  for (int i = 0; i < 40; ++i) Frame();
  Color groundBefore = AtWorld(cam, groundAt);
  EXPECT_TRUE(ColorNear(groundBefore, LitTop(RenderSettings{}, TestScene::kGround), 0.03f));

  // An evening: an orange sun lower down and a purple sky.
  RenderSettings evening;
  evening.towardSun = Vector3{0.5f, 0.8f, -0.4f}.normalized();
  evening.sun = {0.9f, 0.5f, 0.2f};
  evening.sky = {0.35f, 0.3f, 0.55f};
  evening.ground = {0.3f, 0.2f, 0.25f};
  RenderSettings::SetCurrent(evening);
  Frame();
  Keep("lighting_evening");
  const RenderSettings& inForce = RenderSettings::Current();
  Color ground = AtWorld(cam, groundAt);
  EXPECT_TRUE(ColorNear(ground, LitTop(inForce, TestScene::kGround), 0.03f));
  EXPECT_TRUE(ColorNear(AtWorld(cam, boxTop), LitTop(inForce, TestScene::kRed), 0.03f));
  EXPECT_GT(ground.r - ground.b, groundBefore.r - groundBefore.b + 0.1f) << "warmer than before";

  // Back to the defaults on the next frame.
  RenderSettings::ResetCurrent();
  Frame();
  EXPECT_TRUE(ColorNear(AtWorld(cam, groundAt), groundBefore, 0.01f));
}

TEST_F(LightingPicture, ShadowsFollowTheSunAndFadeWithTheirStrength) {
  const engine::Camera& cam = *scene_.camera;
  Vector3 sun = RenderSettings::Current().towardSun;
  Vector3 away = Vector3{-sun.x, 0, -sun.z}.normalized();
  Vector3 foot = TestScene::kCylinderAt + Vector3{0, -0.75f, 0};
  const Vector3 behind = foot + away * 0.9f, before = foot - away * 0.9f;
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_LT(Brightness(AtWorld(cam, behind)), Brightness(AtWorld(cam, before)) * 0.85f);

  // The sun swung round to the other side: so does the shadow.
  RenderSettings swung;
  swung.towardSun = {-sun.x, sun.y, -sun.z};
  RenderSettings::SetCurrent(swung);
  Frame();
  Keep("lighting_swung");
  EXPECT_LT(Brightness(AtWorld(cam, before)), Brightness(AtWorld(cam, behind)) * 0.85f);

  // No shadow strength, no shadow.
  swung.shadowStrength = 0.0f;
  RenderSettings::SetCurrent(swung);
  Frame();
  EXPECT_TRUE(ColorNear(AtWorld(cam, before), AtWorld(cam, behind), 0.02f));
}

}  // namespace
}  // namespace bw::platform::test
