// Fitting the fixed logical screen into windows of any shape, and mapping
// window points back to the logical screen.
#include "platform/sdl/letterbox.h"

#include <gtest/gtest.h>

namespace bw::platform {
namespace {

TEST(LetterboxTest, FitsTheLargestCentredRectangleOfTheLogicalAspect) {
  struct Case {
    int drawableW, drawableH;
    Letterbox expected;
  } const cases[] = {
      {450, 800, {0, 0, 450, 800}},     // the logical shape itself
      {900, 1600, {0, 0, 900, 1600}},   // high-DPI: scaled, no bars
      {1000, 800, {275, 0, 450, 800}},  // wide window: bars left and right
      {450, 1000, {0, 100, 450, 800}},  // tall window: bars top and bottom
      {0, 0, {0, 0, 1, 1}},             // minimised to nothing: never empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.drawableW) + "x" + std::to_string(c.drawableH));
    Letterbox box = Letterbox::Fit(c.drawableW, c.drawableH, 450, 800);
    EXPECT_EQ(box.x, c.expected.x);
    EXPECT_EQ(box.y, c.expected.y);
    EXPECT_EQ(box.width, c.expected.width);
    EXPECT_EQ(box.height, c.expected.height);
  }
}

TEST(LetterboxTest, WindowPointsMapToLogicalPixelsFromTheBottomLeft) {
  // A 1000 x 800 window unit area, two drawable pixels per unit (high-DPI).
  Letterbox box = Letterbox::Fit(2000, 1600, 450, 800);
  auto logical = [&](float x, float y) { return box.ToLogical({x, y}, 2.0f, 450, 800, 1600); };
  // The picture's top-left corner in window units is (275, 0).
  EXPECT_EQ(logical(275, 0), engine::Vector2(0, 800));
  EXPECT_EQ(logical(500, 400), engine::Vector2(225, 400));
  EXPECT_EQ(logical(725, 800), engine::Vector2(450, 0));
  // Points in the bars fall outside the logical screen.
  EXPECT_LT(logical(100, 400).x, 0.0f);
  EXPECT_GT(logical(900, 400).x, 450.0f);
}

TEST(LetterboxTest, LogicalPointsMapBackToTheWindowPointsTheyCameFrom) {
  const struct {
    const char* name;
    int drawableW, drawableH;
    float scale;
  } cases[] = {
      {"the logical shape", 450, 800, 1.0f}, {"wide, high-DPI", 2000, 1600, 2.0f}, {"tall", 450, 1000, 1.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Letterbox box = Letterbox::Fit(c.drawableW, c.drawableH, 450, 800);
    for (engine::Vector2 logical : {engine::Vector2(0, 0), engine::Vector2(225, 400),
                                    engine::Vector2(450, 800), engine::Vector2(17, 731)}) {
      engine::Vector2 window = box.ToWindow(logical, c.scale, 450, 800, c.drawableH);
      engine::Vector2 back = box.ToLogical(window, c.scale, 450, 800, c.drawableH);
      EXPECT_NEAR(back.x, logical.x, 1e-3f);
      EXPECT_NEAR(back.y, logical.y, 1e-3f);
    }
  }
  // The logical top-left corner sits at the picture's top-left corner, past the bar.
  Letterbox wide = Letterbox::Fit(2000, 1600, 450, 800);
  EXPECT_EQ(wide.ToWindow({0, 800}, 2.0f, 450, 800, 1600), engine::Vector2(275, 0));
}

}  // namespace
}  // namespace bw::platform
