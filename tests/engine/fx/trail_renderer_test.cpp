/*
 * Moves an object that carries a trail one frame at a time and checks which positions the trail
 * keeps, when they expire and how the drawn strip tapers. The fixture builds the scene and simple
 * settings, StepTo moves the object and runs a frame, and Xs reads the recorded points back,
 * oldest first. Expected points follow from counting frames of kFrame against the trail's life.
 * The template test works without the fixture: it parses JSON and compares the settings of the
 * component it creates.
 */
#include "engine/fx/trail_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/fx/fx_components.h"
#include "engine/render/render_list.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/template/object_template.h"

namespace bw::engine {
namespace {

// Five frames add up to the fixture's 0.5 s life, so ages can be counted in frames.
constexpr float kFrame = 0.1f;

class TrailRendererTest : public testing::Test {
 protected:
  void SetUp() override {
    trail = scene.CreateGameObject("coin")->AddComponent<TrailRenderer>();
    TrailRenderer::Settings& s = trail->settings();
    s.time = 0.5f;
    s.minVertexDistance = 0.5f;
    s.startWidth = 1;
    s.endWidth = 0;
    s.startColor = {1, 1, 1, 1};
    s.endColor = {1, 1, 1, 0};
  }
  // The time scale is static, so a test that pauses the game would otherwise freeze the ones after
  // it.
  void TearDown() override { Time::SetTimeScale(1.0f); }

  // One frame after moving the object to x.
  void StepTo(float x) {
    trail->transform().SetPosition({x, 0, 0});
    scene.RunFrame(kFrame);
  }
  std::vector<float> Xs() const {
    std::vector<float> xs;
    for (int i = 0; i < trail->positionCount(); ++i) xs.push_back(trail->GetPosition(i).x);
    return xs;
  }

  Scene scene;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsWhereItWentAndForgetsOldPoints) {
  for (float x : {0.0f, 0.2f, 1.0f, 1.1f, 2.0f}) StepTo(x);
  // A point once it moved the minimum distance; the oldest ones age out after half a second.
  EXPECT_EQ(Xs(), (std::vector<float>{0, 1, 2}));
  for (float x : {3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f}) StepTo(x);
  // 8 was laid this frame and 4 four frames ago, at age 0.4; 3 has reached 0.5 and is gone.
  EXPECT_EQ(Xs(), (std::vector<float>{4, 5, 6, 7, 8}));
  trail->SetEmitting(false);
  for (int i = 0; i < 3; ++i) StepTo(10);
  EXPECT_EQ(Xs(), (std::vector<float>{7, 8}));
  // With emission off no new points come in, and 8 goes from 0.3 to 0.6 s old.
  for (int i = 0; i < 3; ++i) StepTo(10);
  EXPECT_EQ(trail->positionCount(), 0);
}

TEST_F(TrailRendererTest, ARecycledObjectStartsAFreshTrail) {
  for (float x : {0.0f, 1.0f, 2.0f}) StepTo(x);
  trail->gameObject().SetActive(false);
  trail->transform().SetPosition({0, 1000, 0});  // parked by the pool
  trail->gameObject().SetActive(true);
  EXPECT_EQ(trail->positionCount(), 0);
  StepTo(50);
  // A single point means no segment joins the old trail or the parking spot to the new place.
  EXPECT_EQ(Xs(), std::vector<float>{50});
}

TEST_F(TrailRendererTest, TheRibbonNarrowsAndFadesTowardItsTail) {
  for (float x : {0.0f, 1.0f, 2.0f}) StepTo(x);
  trail->transform().SetPosition({2.5f, 0, 0});
  trail->SetColor({1, 0, 0, 1});
  RenderList list;
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].kind, RenderItemKind::Strip);
  auto points = list.stripPoints();
  ASSERT_EQ(points.size(), 4u);                     // three recorded and the object itself
  // Width is 1 - age / 0.5, so age 0.2 gives 0.6. Alpha also runs from 1 to 0, so one table serves
  // both checks.
  const float widths[] = {0.6f, 0.8f, 1.0f, 1.0f};  // ages 0.2, 0.1, 0 and 0 of a 0.5 s life
  for (size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(points[i].width, widths[i], 1e-4f);
    EXPECT_NEAR(points[i].color.a, widths[i], 1e-4f);
    EXPECT_EQ(points[i].color.g, 0.0f);  // tinted red
  }
  EXPECT_EQ(points[3].position, Vector3(2.5f, 0, 0));
}

TEST_F(TrailRendererTest, PointsAreCappedAndAgeOnItsOwnClock) {
  trail->settings().maxPoints = 3;
  trail->settings().time = 10;
  for (int x = 0; x < 6; ++x) StepTo(static_cast<float>(x));
  EXPECT_EQ(Xs(), (std::vector<float>{3, 4, 5}));

  Time::SetTimeScale(0);
  trail->settings().time = 0.5f;
  for (int i = 0; i < 10; ++i) StepTo(5);
  EXPECT_EQ(trail->positionCount(), 3);  // paused game: nothing ages
  trail->settings().useUnscaledTime = true;
  for (int i = 0; i < 10; ++i) StepTo(5);
  // Ten unscaled frames last 1 s, twice the life, so the old three are gone; emission is still on,
  // so the count does not fall to 0.
  EXPECT_EQ(trail->positionCount(), 1);
}

TEST(TrailRendererTemplateTest, TemplatesCarryTheSettings) {
  RegisterFxComponents();
  auto t = ObjectTemplate::Parse(R"json({"name": "FxFly", "components": [{"type": "TrailRenderer",
      "time": 0.3, "startWidth": 0.5, "endWidth": 0.1, "startColor": "#FFCC00", "minVertexDistance": 0.05,
      "maxPoints": 40, "emitting": false, "useUnscaledTime": true}]})json",
                                 "Prefab/Test/FxFly");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  auto* trail = go->GetComponent<TrailRenderer>();
  ASSERT_NE(trail, nullptr);
  const TrailRenderer::Settings& s = trail->settings();
  EXPECT_FLOAT_EQ(s.time, 0.3f);
  EXPECT_FLOAT_EQ(s.startWidth, 0.5f);
  EXPECT_FLOAT_EQ(s.endWidth, 0.1f);
  // Hex CC is 204, and 204 / 255 is 0.8.
  EXPECT_FLOAT_EQ(s.startColor.g, 0.8f);
  EXPECT_FLOAT_EQ(s.minVertexDistance, 0.05f);
  EXPECT_EQ(s.maxPoints, 40);
  EXPECT_TRUE(s.useUnscaledTime);
  EXPECT_FALSE(trail->emitting());
  GameObject::DestroyImmediate(go);
}

}  // namespace
}  // namespace bw::engine
