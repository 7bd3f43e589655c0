// Each factory is shown in the light of its own theme: moving between the
// factories puts the shown one's render settings in force, and the five
// moods differ while keeping the tops of things bright enough to read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/send.h"
#include "engine/render/render_environment.h"
#include "engine/render/render_settings.h"
#include "scene/scene_game.h"

namespace bw::test {
namespace {

using engine::RenderEnvironment;
using engine::RenderSettings;

class ThemeLightingTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    ASSERT_EQ(Run("addcash 1e50").rfind("ok", 0), 0u);
    ASSERT_EQ(Run("adddiamond 100000").rfind("ok", 0), 0u);
  }

  // Builds the first floor of the shown factory at once, which opens the next factory.
  void OpenFloorOne() {
    std::string floor = std::to_string(1 + 10 * (FactoryMgr::Instance().CurFactoryID() - 1));
    std::string unlocked = Run("unlock " + floor);
    ASSERT_EQ(unlocked.rfind("ok", 0), 0u) << unlocked;
    if (unlocked.find("state=WaitCutDown") != std::string::npos) {
      ASSERT_EQ(Run("skip " + floor + " diamond").rfind("ok", 0), 0u);
    }
    ASSERT_EQ(Run("newfloor-ok").rfind("ok", 0), 0u);
  }

  // The light the shown factory's theme brings.
  static const RenderSettings& ShownThemeLight() {
    engine::Transform* theme = View().ItemGO->transform().Find("Theme");
    EXPECT_NE(theme, nullptr);
    auto* env = theme ? theme->gameObject().GetComponent<RenderEnvironment>() : nullptr;
    EXPECT_NE(env, nullptr) << "factory " << FactoryMgr::Instance().CurFactoryID() << " has no light";
    static const RenderSettings none;
    return env ? env->settings() : none;
  }
};

TEST_F(ThemeLightingTest, MovingBetweenFactoriesPutsTheShownFactorysLightInForce) {
  std::vector<RenderSettings> lights;
  for (int32_t id = 1; id <= 5; ++id) {
    SCOPED_TRACE(id);
    ASSERT_EQ(FactoryMgr::Instance().CurFactoryID(), id);
    Frames(1);
    lights.push_back(ShownThemeLight());
    EXPECT_EQ(RenderSettings::Current(), lights.back());
    EXPECT_NE(RenderSettings::Current(), RenderSettings{}) << "the defaults, not the theme's light";
    if (id == 5) break;
    OpenFloorOne();
    Send::SendMsg(SendType::NextFactory);
  }
  for (size_t a = 0; a < lights.size(); ++a)
    for (size_t b = a + 1; b < lights.size(); ++b)
      EXPECT_NE(lights[a], lights[b]) << "factories " << a + 1 << " and " << b + 1 << " share a light";

  // And back: the factory before takes its own light again.
  Send::SendMsg(SendType::PreFactory);
  ASSERT_EQ(FactoryMgr::Instance().CurFactoryID(), 4);
  EXPECT_EQ(RenderSettings::Current(), lights[3]);
}

TEST_F(ThemeLightingTest, EveryMoodKeepsTheTopsOfThingsReadable) {
  for (int32_t id = 1; id <= 5; ++id) {
    SCOPED_TRACE(id);
    const RenderSettings& s = ShownThemeLight();
    // Sky plus sun on a flat top: near white, tinted but never dim nor washed out.
    float top[3] = {s.sky.r + s.sun.r * s.towardSun.y, s.sky.g + s.sun.g * s.towardSun.y,
                    s.sky.b + s.sun.b * s.towardSun.y};
    for (float channel : top) {
      EXPECT_GT(channel, 0.65f);
      EXPECT_LT(channel, 1.3f);
    }
    EXPECT_GT(top[0] + top[1] + top[2], 2.4f);
    EXPECT_GT(s.towardSun.y, 0.45f) << "a sun this low throws shadows across the whole hall";
    EXPECT_GT(s.shadowStrength, 0.2f) << "boxes need their shadows to stand on the ground";
    if (id == 5) break;
    OpenFloorOne();
    Send::SendMsg(SendType::NextFactory);
  }
}

}  // namespace
}  // namespace bw::test
