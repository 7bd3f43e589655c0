// Factory 1 with every floor open at mixed levels, drawn offscreen under the
// game's camera angle: the arm and the first belt section as the player first
// sees them, and the whole factory from further out. The pictures are kept
// under render-output/ to be looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/camera/camera.h"
#include "engine/camera/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/render_targets.h"
#include "platform/sdl/scene_renderer.h"
#include "scene/scene_game.h"
#include "ui/loading_window.h"
#include "ui/zub_msg_tip_window.h"

namespace bw::test {
namespace {

class FactoryPicture : public SceneGame {
 protected:
  static constexpr int kWidth = 450;
  static constexpr int kHeight = 800;
  // The camera stands this far from the point it looks at (down toward -x and -z).
  static constexpr engine::Vector3 kFocusOffset{7, 16, 10};

  void SetUp() override {
    SceneGame::SetUp();
    platform::WindowConfig config;
    config.offscreen = true;
    config.width = kWidth;
    config.height = kHeight;
    if (!window_.Open(config) || !renderer_.Init()) GTEST_SKIP() << "no offscreen GL here";
    engine::Screen::SetSize(kWidth, kHeight);
    target_.SetViewport(platform::Letterbox::Fit(kWidth, kHeight, kWidth, kHeight), kWidth, kHeight);
    engine::GameObject* go = engine::GameObject::Create("Main Camera");
    camera_ = go->AddComponent<engine::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetBackgroundColor({0.62f, 0.8f, 0.95f});
  }

  // Every floor open, at levels that show every look.
  void OpenEveryFloor() {
    OpenFirstFloor();
    Run("addcash 1e20");
    for (int floor = 2; floor <= 10; ++floor) {
      std::string id = std::to_string(floor);
      for (const std::string& line : {"unlock " + id, "skip " + id + " ad", std::string("frames 1"),
                                      "unlock " + id, std::string("newfloor-ok")})
        ASSERT_EQ(Run(line).rfind("ok", 0), 0u) << line;
    }
    const int levels[10] = {25, 3, 8, 12, 16, 5, 20, 1, 10, 6};
    for (int floor = 1; floor <= 10; ++floor)
      for (int l = 1; l < levels[floor - 1]; ++l) Run("upgrade " + std::to_string(floor));
    for (int i = 0; i < 11; ++i) Run("arm 1");
  }

  void LookAt(engine::Vector3 focus, float size) {
    camera_->transform().SetPosition(focus + kFocusOffset);
    camera_->transform().LookAt(focus);
    camera_->SetOrthographicSize(size);
  }

  const platform::RgbaImage& Draw(const std::string& keepAs) {
    ui_.Build();
    renderer_.Render(engine::Scene::Current(), target_, &ui_);
    EXPECT_TRUE(target_.Read(image_));
    std::filesystem::create_directories("render-output");
    std::string error;
    EXPECT_TRUE(platform::WritePng("render-output/" + keepAs + ".png", image_, error)) << error;
    return image_;
  }

  // The pixel at a point of the 750-unit-wide screen canvas, in units from its centre.
  uint32_t AtCanvas(float x, float y) const {
    const float scale = static_cast<float>(kWidth) / 750.0f;
    return image_.At(static_cast<int>(kWidth * 0.5f + x * scale),
                     static_cast<int>(kHeight * 0.5f - y * scale));
  }

  size_t Colours() const {
    std::set<uint32_t> colours;
    for (int y = 0; y < image_.height; y += 3)
      for (int x = 0; x < image_.width; x += 3) colours.insert(image_.At(x, y));
    return colours.size();
  }

  platform::GlWindow window_;
  platform::FrameTarget target_;
  platform::SceneRenderer renderer_;
  engine::UiDrawList ui_;
  platform::RgbaImage image_;
  engine::Camera* camera_ = nullptr;
};

TEST_F(FactoryPicture, EveryFloorOpenAtMixedLevels) {
  OpenEveryFloor();
  Seconds(40);
  LookAt({-4, 0, -1}, 15);
  Draw("factory_1_start");
  EXPECT_GT(Colours(), 200u) << "a nearly blank picture";
  LookAt({-16, 0, 24}, 15);
  Draw("factory_1_middle");
  EXPECT_GT(Colours(), 200u);
  LookAt({-12, 0, 22}, 34);
  Draw("factory_1_all");
  EXPECT_GT(Colours(), 200u);
}

// The toast is a rounded panel with a soft shadow: its middle and the middle
// of its left edge are covered, its corner is cut, and the factory shows there.
TEST_F(FactoryPicture, TheToastIsARoundedPanelOverTheFactory) {
  OpenFirstFloor();
  Seconds(2);
  LookAt({-4, 0, -1}, 15);
  auto brightness = [&](float x, float y) {
    uint32_t p = AtCanvas(x, y);
    return static_cast<float>((p >> 24) + ((p >> 16) & 255) + ((p >> 8) & 255)) / (3.0f * 255.0f);
  };
  struct Spot {
    float x, y;
    float before = 0.0f;
  };
  // The toast's body is 640 x 96 canvas units around (0, 120).
  Spot inside{-250, 120}, edge{-317, 120}, corner{-318, 166}, below{-250, 66};
  Draw("toast_before");
  for (Spot* s : {&inside, &edge, &corner, &below}) s->before = brightness(s->x, s->y);
  ZubMsgTipWindow* tip = ZubMsgTipWindow::Instance();
  ASSERT_NE(tip, nullptr);
  tip->ShowNoAdTip();
  Seconds(0.5f);  // past the opening clip
  Draw("toast");
  auto drop = [&](const Spot& s) { return s.before - brightness(s.x, s.y); };
  EXPECT_GT(drop(inside), 0.3f) << "the dark panel is not drawn";
  EXPECT_GT(drop(edge), drop(inside) * 0.6f) << "the panel's straight edge reaches its rect";
  EXPECT_LT(drop(corner), drop(inside) * 0.4f) << "the corner is not rounded";
  EXPECT_GT(drop(below), 0.01f) << "no shadow under the panel";
  EXPECT_LT(drop(below), drop(inside) * 0.6f);
}

TEST_F(FactoryPicture, TheLoadingScreenWritesOnARoundedPill) {
  LoadingWindow::CutScene();
  Seconds(0.1f);
  Draw("loading");
  // The pill: 340 x 80 canvas units around (0, -477), on the plain backdrop
  // (the canvas is 1333 units tall here, the pill 150 above its bottom edge).
  const uint32_t backdrop = AtCanvas(0, 0);
  EXPECT_EQ(AtCanvas(-168, -439), backdrop) << "the pill's corner is not rounded";
  EXPECT_NE(AtCanvas(-166, -477), backdrop) << "no pill behind the words";
  EXPECT_NE(AtCanvas(-140, -477), backdrop);
}

}  // namespace
}  // namespace bw::test
