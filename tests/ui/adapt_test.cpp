/*
 * Checks that an Adapt component, when its object becomes active, sets a uniform scale and adds
 * the position offset that suits the screen's shape.
 */
#include "ui/adapt.h"

#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"

using namespace bw;

// The screen size and the objects go back after the test.
using AdaptTest = bw::test::EngineTest;

TEST_F(AdaptTest, ScalesAndOffsetsByScreenShape) {
  struct Case {
    const char* name;
    int width, height;
    float scale;
    engine::Vector3 position;
  };
  // From {1, 2, 0}, the tablet's +10 gives y 12 and the tall phone's -30 gives y -28. A ratio of
  // exactly 1:2 already counts as tall.
  const Case cases[] = {
      {"tablet 3:4", 1536, 2048, 0.6f, {1, 12, 0}},
      {"phone 9:16", 1080, 1920, 1.0f, {1, 2, 0}},
      {"tall phone 9:19.5", 1080, 2340, 0.9f, {1, -28, 0}},
      {"exactly 1:2", 1000, 2000, 0.9f, {1, -28, 0}},
  };
  for (const Case& c : cases) {
    engine::Screen::SetSize(c.width, c.height);
    engine::GameObject* go = engine::GameObject::Create(c.name);
    // Kept inactive until both offsets are set, so activation works with the final values.
    go->SetActive(false);
    go->transform().SetLocalPosition({1, 2, 0});
    Adapt* adapt = go->AddComponent<Adapt>();
    adapt->ipadOffsetPos = {0, 10, 0};
    adapt->iphoneXOffsetPos = {0, -30, 0};
    go->SetActive(true);
    EXPECT_EQ(go->transform().localScale(), engine::Vector3(c.scale, c.scale, c.scale)) << c.name;
    EXPECT_EQ(go->transform().localPosition(), c.position) << c.name;
  }
}
