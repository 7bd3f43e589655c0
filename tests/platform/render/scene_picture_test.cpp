// The renderer's picture of a small known scene: what is drawn, where, and in
// which colours, and what changes from frame to frame.
#include <set>

#include "render_fixture.h"
#include "test_scene.h"

namespace bw::platform::test {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

class ScenePicture : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    scene_ = TestScene::Build();
  }

  // A surface facing straight up in full sun: albedo times sky plus sun.
  Color LitTop(Color albedo) const {
    const SceneLighting& l = renderer_.lighting();
    float sun = l.towardSun.normalized().y;
    return {albedo.r * (l.sky.r + l.sun.r * sun), albedo.g * (l.sky.g + l.sun.g * sun),
            albedo.b * (l.sky.b + l.sun.b * sun)};
  }
  static float Brightness(Color c) { return c.r + c.g + c.b; }

  TestScene scene_;
};

TEST_F(ScenePicture, DrawsEachPartWhereItStandsInItsColour) {
  for (int i = 0; i < 40; ++i) Frame();
  Keep("scene");

  std::set<uint32_t> colours;
  for (int y = 0; y < image_.height; y += 4)
    for (int x = 0; x < image_.width; x += 4) colours.insert(image_.At(x, y));
  EXPECT_GT(colours.size(), 50u) << "a nearly blank picture";

  const engine::Camera& cam = *scene_.camera;
  EXPECT_TRUE(
      ColorNear(AtWorld(cam, TestScene::kRedBoxAt + Vector3{0, 0.5f, 0}), LitTop(TestScene::kRed), 0.03f));
  EXPECT_TRUE(ColorNear(AtWorld(cam, TestScene::kCylinderAt + Vector3{0, 0.75f, 0}), LitTop(TestScene::kBlue),
                        0.03f));
  // Open ground, away from every object and shadow.
  EXPECT_TRUE(ColorNear(AtWorld(cam, {0, 0, 1.0f}), LitTop(TestScene::kGround), 0.03f));
  // The sparks: yellow over the ground where they rise.
  Color sparks = AtWorld(cam, TestScene::kSparksAt + Vector3{0, 0.3f, 0});
  EXPECT_GT(sparks.r, 0.8f);
  EXPECT_GT(sparks.g, 0.6f);
  EXPECT_LT(sparks.b, 0.35f);
  // The belt shows its texture: both stripe colours along its top.
  bool yellow = false, dark = false;
  for (float z = -0.45f; z <= 0.45f; z += 0.05f) {
    Color c = AtWorld(cam, TestScene::kBeltAt + Vector3{0.5f, 0.05f, z});
    yellow |= c.r > 0.7f && c.g > 0.55f && c.b < 0.3f;
    dark |= Brightness(c) < 0.6f;
  }
  EXPECT_TRUE(yellow && dark) << "belt stripes missing";
}

TEST_F(ScenePicture, TheBeltTextureScrollsWithItsOffset) {
  scene_.sparks->Stop(true, engine::StopBehavior::StopEmittingAndClear);
  Frame();
  RgbaImage before = image_;
  scene_.belt.SetMainTextureOffset({0.25f, 0});
  Draw();
  Keep("belt_scrolled");

  // Points on the belt's top change; points on the open ground do not.
  auto changed = [&](Vector3 world) {
    int x, y;
    PixelOf(*scene_.camera, world, x, y);
    EXPECT_TRUE(x >= 0 && y >= 0 && x < kWidth && y < kHeight)
        << "off the picture: " << world.x << ", " << world.z;
    return x >= 0 && y >= 0 && x < kWidth && y < kHeight && before.At(x, y) != image_.At(x, y);
  };
  int onBelt = 0, total = 0;
  for (float x = -2.0f; x <= 0.6f; x += 0.25f)
    for (float z = -0.4f; z <= 0.4f; z += 0.2f, ++total)
      onBelt += changed(TestScene::kBeltAt + Vector3{x, 0.05f, z});
  EXPECT_GT(onBelt, total / 3);
  int elsewhere = 0;
  for (float x = -1.0f; x <= 1.5f; x += 0.5f) elsewhere += changed({x, 0, 1.5f}) + changed({x, 0, -1.2f});
  EXPECT_EQ(elsewhere, 0);
}

TEST_F(ScenePicture, AFarTextureShowsTheMeanOfItsTexelsNotOneOfThem) {
  // Hundreds of stripe pairs across the belt: every pixel covers many, so the
  // smaller mip levels decide its colour.
  scene_.sparks->Stop(true, engine::StopBehavior::StopEmittingAndClear);
  scene_.belt.SetTextureScale(engine::Material::kMainTex, {400, 1});
  Frame();
  Keep("belt_far");
  const Color mean{(250 + 40) / 510.0f, (210 + 40) / 510.0f, (30 + 50) / 510.0f};
  // Along the belt's open stretch (the crate rides at -1.5).
  for (float x = -1.0f; x <= 0.5f; x += 0.5f) {
    SCOPED_TRACE(x);
    EXPECT_TRUE(
        ColorNear(AtWorld(*scene_.camera, TestScene::kBeltAt + Vector3{x, 0.05f, 0}), LitTop(mean), 0.06f));
  }
}

TEST_F(ScenePicture, StillMeshesCastShadowsAwayFromTheSunAndSunnyFacesAreBrighter) {
  for (int i = 0; i < 40; ++i) Frame();
  Keep("shadows");
  const engine::Camera& cam = *scene_.camera;
  Vector3 sun = renderer_.lighting().towardSun;
  Vector3 away = Vector3{-sun.x, 0, -sun.z}.normalized();
  // The cylinder's shadow lies on the ground on its side away from the sun.
  Vector3 foot = TestScene::kCylinderAt + Vector3{0, -0.75f, 0};
  Color shadowSide = AtWorld(cam, foot + away * 0.9f);
  Color sunSide = AtWorld(cam, foot - away * 0.9f);
  EXPECT_LT(Brightness(shadowSide), Brightness(sunSide) * 0.85f);
  EXPECT_GT(shadowSide.g, shadowSide.r) << "a shadow darkens the ground, it does not blacken it";
  // The box's top takes the most sun, its +x face some, its +z face none.
  Color top = AtWorld(cam, TestScene::kRedBoxAt + Vector3{0, 0.5f, 0});
  Color east = AtWorld(cam, TestScene::kRedBoxAt + Vector3{0.5f, 0, 0});
  Color north = AtWorld(cam, TestScene::kRedBoxAt + Vector3{0, 0, 0.5f});
  EXPECT_GT(Brightness(top), Brightness(east) * 1.1f);
  EXPECT_GT(Brightness(east), Brightness(north) * 1.1f);
  EXPECT_GT(north.r, north.g * 2) << "still red";
}

TEST_F(ScenePicture, AMovingMeshGetsASoftSpotOnWhatItRestsOn) {
  scene_.sparks->Stop(true, engine::StopBehavior::StopEmittingAndClear);
  const engine::Camera& cam = *scene_.camera;
  Vector3 sun = renderer_.lighting().towardSun;
  const Vector3 rest{0, 0.25f, 2.5f};
  // Beside the ball's foot, on the side away from the sun.
  const Vector3 spot = rest + Vector3{0, -0.25f, 0} + Vector3{-sun.x, 0, -sun.z}.normalized() * 0.35f;
  for (int i = 0; i < 40; ++i) Frame();
  Color bare = AtWorld(cam, spot);

  GameObject* ball = GameObject::Create("Ball");
  AddShape(ball, engine::PrimitiveType::Sphere, {0.9f, 0.9f, 0.9f});
  ball->transform().SetLocalScale({0.5f, 0.5f, 0.5f});
  for (int i = 0; i < 40; ++i) {
    // Rolling to and fro: never still long enough to settle into the shadow map.
    ball->transform().SetPosition(rest + Vector3{static_cast<float>(i % 2) * 0.001f, 0, 0});
    Frame();
  }
  Keep("blob");
  EXPECT_LT(Brightness(AtWorld(cam, spot)), Brightness(bare) * 0.9f);
  // Lifted high above the ground the spot fades away.
  ball->transform().SetPosition(rest + Vector3{0, 6, 0});
  Frame();
  EXPECT_TRUE(ColorNear(AtWorld(cam, spot), bare, 0.02f));
}

TEST_F(ScenePicture, AdditiveParticlesBrightenWhatIsBehindThemAndAlphaOnesCoverIt) {
  // Blue sparks over green ground: added, no channel gets darker; laid over, red and green fall.
  scene_.sparks->settings().startColor = {0.1f, 0.2f, 1.0f, 0.8f};
  const Vector3 at = TestScene::kSparksAt + Vector3{0, 0.3f, 0};
  for (bool additive : {true, false}) {
    SCOPED_TRACE(additive ? "additive" : "alpha");
    scene_.sparks->Clear();
    scene_.sparks->sharedMaterial().SetAdditive(additive);
    scene_.sparks->gameObject().SetActive(false);
    Frame();
    Color ground = AtWorld(*scene_.camera, at);
    scene_.sparks->gameObject().SetActive(true);
    scene_.sparks->Play();
    for (int i = 0; i < 30; ++i) Frame();
    Color lit = AtWorld(*scene_.camera, at);
    EXPECT_GT(lit.b, ground.b + 0.2f);
    if (additive) {
      EXPECT_GE(lit.r, ground.r);
      EXPECT_GE(lit.g, ground.g);
    } else {
      EXPECT_LT(lit.r, ground.r);
    }
  }
}

TEST_F(ScenePicture, StillMeshesMergeAndMovingOnesDrawInstanced) {
  for (int i = 0; i < 40; ++i) {
    scene_.crate->transform().Translate({0.02f, 0, 0});
    Frame();
  }
  // Ground, red box, cylinder and belt have materials of their own: four merged
  // batches; the moving crate is one instanced draw.
  EXPECT_EQ(renderer_.stats().mergedBatches, 4);
  EXPECT_EQ(renderer_.stats().instancedDraws, 1);
  Color crateTop = AtWorld(*scene_.camera, scene_.crate->transform().position() + Vector3{0, 0.25f, 0});
  EXPECT_TRUE(ColorNear(crateTop, LitTop({0.8f, 0.55f, 0.3f}), 0.03f));

  // When the crate stops it settles into a batch of its own.
  for (int i = 0; i < 40; ++i) Frame();
  EXPECT_EQ(renderer_.stats().mergedBatches, 5);
  EXPECT_EQ(renderer_.stats().instancedDraws, 0);
}

}  // namespace
}  // namespace bw::platform::test
