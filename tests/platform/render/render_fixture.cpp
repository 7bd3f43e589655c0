/*
 * Gives each picture test a resource root, an offscreen window and a renderer, then turns the
 * current scene into pixels the test can probe. Setup writes the textures before the engine is
 * pointed at them and opens the window before the renderer starts. Drawing builds the UI list,
 * renders scene and UI into the target and reads the result into one shared image. The probes and
 * the saved file use that image, so they show the latest drawing, and a reference returned earlier
 * changes with the next one.
 */
#include "render_fixture.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/camera/screen.h"
#include "engine/resources/resources.h"
#include "engine/scene/scene.h"
#include "support/test_dir.h"

namespace bw::platform::test {

namespace {

// Yellow and dark stripes across u, so a scroll along u shows.
void WriteBeltTexture(const std::filesystem::path& file) {
  RgbaImage image;
  image.width = 32;
  image.height = 8;
  image.pixels.resize(32 * 8 * 4);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = &image.pixels[static_cast<size_t>(y * 32 + x) * 4];
      // Half the width each, so a u offset of 0.25 moves the edge by 8 of the 32 texels.
      bool stripe = x < 16;
      p[0] = stripe ? 250 : 40;
      p[1] = stripe ? 210 : 40;
      p[2] = stripe ? 30 : 50;
      p[3] = 255;
    }
  std::string error;
  std::filesystem::create_directories(file.parent_path());
  // A failure here ends only this helper; SetUp goes on with its next line.
  ASSERT_TRUE(WritePng(file.string(), image, error)) << error;
}

// A 32 x 32 panel: a 10-pixel dark blue frame around a white middle, sliced at the frame.
void WritePanelSprite(const std::filesystem::path& file) {
  RgbaImage image;
  image.width = image.height = 32;
  image.pixels.resize(32 * 32 * 4);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      uint8_t* p = &image.pixels[static_cast<size_t>(y * 32 + x) * 4];
      // 22 is 32 - 10, which leaves a white middle of 12 x 12 pixels, from 10 to 21 each way.
      bool frame = x < 10 || y < 10 || x >= 22 || y >= 22;
      p[0] = frame ? 40 : 255;
      p[1] = frame ? 50 : 255;
      p[2] = frame ? 150 : 255;
      p[3] = 255;
    }
  std::string error;
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(WritePng(file.string(), image, error)) << error;
  // The border goes into panel.json beside panel.png and must match the 10 pixels painted above.
  std::ofstream(std::filesystem::path(file).replace_extension(".json")) << R"({"border": [10, 10, 10, 10]})";
}

}  // namespace

void RenderTest::SetUp() {
  root_ = bw::test::FreshTestDir("bw_render_");
  WriteBeltTexture(root_ / "Atlas" / "Test" / "belt.png");
  WritePanelSprite(root_ / "Atlas" / "Test" / "panel.png");
  std::filesystem::create_directories(root_ / "Fonts");
  // The test root takes the place of the real assets, so the font has to be copied into it.
  std::filesystem::copy_file(std::filesystem::path(BW_ASSETS_DIR) / "Fonts" / "DejaVuSans.ttf",
                             root_ / "Fonts" / "DejaVuSans.ttf");
  engine::Resources::SetRoot(root_);

  WindowConfig config;
  config.offscreen = true;
  config.width = kWidth;
  config.height = kHeight;
  // Single-sampled pictures: colours at edges do not depend on the sample pattern.
  config.samples = 0;
  // The renderer needs the window's GL context, so this order matters. If either fails, gtest
  // skips the test body but still runs TearDown.
  ASSERT_TRUE(window_.Open(config));
  ASSERT_TRUE(renderer_.Init());
  // With the screen as large as the picture, the camera's screen points are picture pixels, which
  // PixelOf relies on.
  engine::Screen::SetSize(kWidth, kHeight);
  target_.SetViewport(Letterbox::Fit(kWidth, kHeight, kWidth, kHeight), kWidth, kHeight);
}

void RenderTest::TearDown() {
  EngineTest::TearDown();
  std::filesystem::remove_all(root_);
}

const RgbaImage& RenderTest::Draw() {
  ui_.Build();
  renderer_.Render(engine::Scene::Current(), target_, &ui_);
  // A failed read marks the test failed but still returns image_, whatever it then holds.
  EXPECT_TRUE(target_.Read(image_));
  return image_;
}

const RgbaImage& RenderTest::Frame() {
  engine::Scene::Current().RunFrame(1.0f / 60.0f);
  return Draw();
}

void RenderTest::Keep(const std::string& name) const {
  // Relative to the working directory and outside root_, so TearDown leaves these pictures in
  // place.
  std::filesystem::create_directories("render-output");
  std::string error;
  EXPECT_TRUE(WritePng("render-output/" + name + ".png", image_, error)) << error;
}

void RenderTest::PixelOf(const engine::Camera& camera, engine::Vector3 world, int& x, int& y) {
  engine::Vector3 screen = camera.WorldToScreenPoint(world);
  x = static_cast<int>(std::lround(screen.x));
  // Screen points count up from the bottom, picture rows down from the top: a screen y of 0
  // becomes row 639, and 639 becomes row 0.
  y = kHeight - 1 - static_cast<int>(std::lround(screen.y));
}

engine::Color RenderTest::At(int x, int y) const {
  // PixelOf does not clamp, so a world point outside the view ends here instead of reading past
  // the image.
  if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return engine::Color::clear();
  uint32_t p = image_.At(x, y);
  // 0xFAD21EFF gives about 0.98, 0.82, 0.12 and an alpha of 1.
  return {static_cast<float>(p >> 24) / 255.0f, static_cast<float>((p >> 16) & 255) / 255.0f,
          static_cast<float>((p >> 8) & 255) / 255.0f, static_cast<float>(p & 255) / 255.0f};
}

engine::Color RenderTest::AtWorld(const engine::Camera& camera, engine::Vector3 world) const {
  int x = 0, y = 0;
  PixelOf(camera, world, x, y);
  return At(x, y);
}

testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance) {
  // Each channel must be within the tolerance by itself; alpha is not compared.
  if (std::fabs(actual.r - expected.r) <= tolerance && std::fabs(actual.g - expected.g) <= tolerance &&
      std::fabs(actual.b - expected.b) <= tolerance)
    return testing::AssertionSuccess();
  std::ostringstream s;
  s << "got (" << actual.r << ", " << actual.g << ", " << actual.b << "), expected (" << expected.r << ", "
    << expected.g << ", " << expected.b << ") within " << tolerance;
  return testing::AssertionFailure() << s.str();
}

}  // namespace bw::platform::test
