// Draws engine scenes offscreen and reads the pictures back: a hidden SDL
// window with a GL 3.3 context, the renderer, and a resource root of its own
// with the textures the scenes use (a striped belt, a 9-slice panel) and the
// default font.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/camera/camera.h"
#include "engine/math/color.h"
#include "engine/ui/ui_draw_list.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/png_file.h"
#include "platform/sdl/render_targets.h"
#include "platform/sdl/scene_renderer.h"
#include "support/engine_test.h"

namespace bw::platform::test {

class RenderTest : public bw::test::EngineTest {
 protected:
  static constexpr int kWidth = 360;
  static constexpr int kHeight = 640;

  void SetUp() override;
  void TearDown() override;

  // Runs one scene frame of 1/60 s and draws it.
  const RgbaImage& Frame();
  // Draws the scene as it is, without running a frame.
  const RgbaImage& Draw();
  // Writes the last picture under render-output/ in the build tree, for people to look at.
  void Keep(const std::string& name) const;

  // Picture pixel (top-left origin) of a world point seen by the camera.
  static void PixelOf(const engine::Camera& camera, engine::Vector3 world, int& x, int& y);
  engine::Color At(int x, int y) const;
  engine::Color AtWorld(const engine::Camera& camera, engine::Vector3 world) const;

  std::filesystem::path root_;
  GlWindow window_;
  FrameTarget target_;
  SceneRenderer renderer_;
  engine::UiDrawList ui_;
  RgbaImage image_;
};

// Close enough for 8-bit channels.
testing::AssertionResult ColorNear(engine::Color actual, engine::Color expected, float tolerance);

}  // namespace bw::platform::test
