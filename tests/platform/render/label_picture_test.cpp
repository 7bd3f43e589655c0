// A world-space label with an inline sprite, "<sprite=0> 12", seen front on:
// the sprite shows in its own colour at the digits' height to their left, the
// digits are inked, and nothing else of the picture changes.
#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text_label.h"
#include "render_fixture.h"

namespace bw::platform::test {
namespace {

using engine::Color;
using engine::GameObject;

// The three colours lie far enough apart for the scan to tell them by tolerance, even at half
// alpha. Coin and background differ in green alone: by 0.7 when opaque and 0.35 when faded. Keep
// such a gap when changing them.
constexpr Color kBackground{0.1f, 0.1f, 0.3f};
constexpr Color kDigits{0.95f, 0.2f, 0.1f};
constexpr Color kCoin{0.1f, 0.8f, 0.3f};
constexpr float kFontSize = 0.5f;
constexpr float kCameraSize = 1.5f;  // half the picture's height, in world units

// Alpha 1 gives over and alpha 0 gives under. The coin's green of 0.8 on a background of 0.1 at
// alpha 0.5 comes to 0.1 + 0.7 * 0.5 = 0.45.
Color Blend(Color over, Color under, float alpha) {
  return {under.r + (over.r - under.r) * alpha, under.g + (over.g - under.g) * alpha,
          under.b + (over.b - under.b) * alpha};
}

// ColorNear without its failure message, for scanning every pixel.
bool Near(Color a, Color b, float tolerance) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance &&
         std::fabs(a.b - b.b) <= tolerance;
}

// The bounding box of the pixels added, edges included, with y growing downward. It starts inside
// out so that the first Add sets all four edges; until then the edges mean nothing, so check count
// first.
struct Box {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  int count = 0;
  void Add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
    ++count;
  }
  bool Contains(int x, int y, int margin) const {
    return x >= left - margin && x <= right + margin && y >= top - margin && y <= bottom + margin;
  }
  float middleY() const { return (static_cast<float>(top) + static_cast<float>(bottom)) * 0.5f; }
};

class LabelPicture : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    RgbaImage sprite;
    sprite.width = sprite.height = 16;
    sprite.pixels.resize(16 * 16 * 4);
    for (size_t i = 0; i < sprite.pixels.size(); i += 4) {
      // Adding 0.5 rounds to the nearest byte instead of cutting off: 0.8 becomes 204 and 0.3
      // becomes 77.
      sprite.pixels[i] = static_cast<uint8_t>(kCoin.r * 255.0f + 0.5f);
      sprite.pixels[i + 1] = static_cast<uint8_t>(kCoin.g * 255.0f + 0.5f);
      sprite.pixels[i + 2] = static_cast<uint8_t>(kCoin.b * 255.0f + 0.5f);
      sprite.pixels[i + 3] = 255;
    }
    std::string error;
    // The picture must be on disk before the label's sprite is loaded from it below. If writing
    // fails, the fatal failure in SetUp keeps the test body from running.
    ASSERT_TRUE(WritePng((root_ / "Atlas" / "Test" / "coin.png").string(), sprite, error)) << error;

    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->SetOrthographic(true);
    camera_->SetOrthographicSize(kCameraSize);
    camera_->SetBackgroundColor(kBackground);

    // The label faces -z, toward the camera.
    label_ = GameObject::Create("Amount")->AddComponent<engine::TextLabel>();
    label_->SetText("<sprite=0> 12");
    label_->SetFontSize(kFontSize);
    label_->SetColor(kDigits);
    // The index in the text's sprite tag picks from this list, so its single entry is sprite 0.
    label_->SetSprites({engine::Resources::Load<engine::Sprite>("Atlas/Test/coin")});
  }

  engine::Camera* camera_ = nullptr;
  engine::TextLabel* label_ = nullptr;
};

TEST_F(LabelPicture, TheInlineSpriteSitsLeftOfTheDigitsAtTheirHeight) {
  struct Case {
    float alpha;
    const char* keepAs;
  };
  for (const Case& c : {Case{1.0f, "label"}, Case{0.5f, "label_faded"}}) {
    SCOPED_TRACE(c.keepAs);
    label_->SetColor({kDigits.r, kDigits.g, kDigits.b, c.alpha});
    Frame();
    Keep(c.keepAs);

    // Sprites are drawn untinted, faded with the text.
    const Color coin = Blend(kCoin, kBackground, c.alpha);
    const Color digits = Blend(kDigits, kBackground, c.alpha);
    Box sprite, ink;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) {
        // Edge pixels that mix with the background may match neither colour and enter neither box.
        // The digits get the wider tolerance because their thin strokes have more such pixels.
        if (Near(At(x, y), coin, 0.04f)) sprite.Add(x, y);
        if (Near(At(x, y), digits, 0.06f)) ink.Add(x, y);
      }
    // The font size in pixels: the picture is 2 * 1.5 = 3 world units tall, so 0.5 units are a
    // sixth of its height. The size limits below scale with it.
    const float em = kFontSize * static_cast<float>(kHeight) / (2.0f * kCameraSize);
    // These must stop the test before the arithmetic on the edges, which would overflow on an
    // empty box.
    ASSERT_GT(sprite.count, 0) << "the sprite is not drawn";
    ASSERT_GT(ink.count, 0) << "the digits are not drawn";
    // Full: the sprite is a filled square, the digits are strokes.
    const int spriteArea = (sprite.right - sprite.left + 1) * (sprite.bottom - sprite.top + 1);
    EXPECT_GT(sprite.count, spriteArea * 9 / 10);
    EXPECT_GT(sprite.bottom - sprite.top, em * 0.8f) << "about a line tall";
    EXPECT_LT(sprite.bottom - sprite.top, em * 1.5f);
    // The digits must leave at least a quarter of their box uncovered; a solid block in the text
    // colour would fail.
    EXPECT_LT(ink.count, (ink.right - ink.left + 1) * (ink.bottom - ink.top + 1) * 3 / 4);

    EXPECT_LT(sprite.right, ink.left) << "the sprite comes first";
    // Rows count from the top, so a smaller top is higher up and a larger bottom is lower down.
    EXPECT_LE(sprite.top, ink.top) << "the sprite spans the digits' height";
    EXPECT_GE(sprite.bottom, ink.bottom);
    EXPECT_NEAR(sprite.middleY(), ink.middleY(), em * 0.15f);
    // Centred on its node, which is the picture's centre.
    EXPECT_NEAR((sprite.left + ink.right) * 0.5f, kWidth * 0.5f, em * 0.25f);

    // Counts pixels outside both boxes that are not background. The margins of 2 and 3 pixels
    // forgive the blended edges that the scan above left out of the boxes.
    int stray = 0;
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x)
        if (!sprite.Contains(x, y, 2) && !ink.Contains(x, y, 3)) stray += !Near(At(x, y), kBackground, 0.02f);
    EXPECT_EQ(stray, 0) << "pixels changed away from the label";
  }
}

}  // namespace
}  // namespace bw::platform::test
