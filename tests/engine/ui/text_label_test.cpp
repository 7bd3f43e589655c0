/*
 * Creates labels from JSON templates, has UiDrawList collect them and inspects the quads and
 * batches that result. The fixture fills a temporary resource root with a real font and a 64 by 32
 * image, which the templates' sprite paths refer to. The quads follow drawing order, sprite first
 * and then rims and glyphs, and the checks index them by it. They show the state at the last
 * Build, so each change to a label is followed by another one.
 */
#include "engine/ui/text_label.h"

#include <cmath>
#include <filesystem>

#include "engine/font/font.h"
#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/template/object_template.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

class TextLabelTest : public bw::test::UiFixture {
 protected:
  void SetUp() override {
    // The base set-up sets the screen size and registers the UI components; this override would
    // otherwise skip it.
    UiFixture::SetUp();
    std::filesystem::create_directories(root.dir() / "Fonts");
    std::filesystem::copy_file(std::filesystem::path(BW_ASSETS_DIR) / "Fonts/DejaVuSans.ttf",
                               root.dir() / "Fonts/DejaVuSans.ttf");
    root.Write("Atlas/Fx/coin.png", bw::test::PngHeader(64, 32));
  }
  bw::test::TempResourceRoot root;
};

}  // namespace

TEST_F(TextLabelTest, InlineSpritesDrawFromTheLabelsSheetInAWorldBatch) {
  auto t = ObjectTemplate::Parse(R"({"name": "coinCount", "layer": 3, "position": [0, 2, 5],
    "components": [{"type": "TextLabel", "text": "<sprite=0> 1.5K", "fontSize": 0.5,
                    "sprites": ["Atlas/Fx/coin"], "color": [1, 0.8, 0, 0.5]}]})",
                                 "Prefab/Particle/coinCount");
  GameObject* go = Instantiate(*t);
  TextLabel* label = go->GetComponent<TextLabel>();
  ASSERT_NE(label->font(), nullptr);
  UiDrawList list;
  list.Build();
  ASSERT_EQ(list.batches().size(), 1u);
  EXPECT_EQ(list.batches()[0].space, UiSpace::World);
  EXPECT_EQ(list.batches()[0].layer, 3);
  ASSERT_EQ(list.quads().size(), 5u) << "the sprite and the glyphs 1 . 5 K";
  const UiQuad& sprite = list.quads()[0];
  EXPECT_EQ(sprite.texture.sprite, label->sprites()[0].get());
  EXPECT_EQ(sprite.color, Color(1, 1, 1, 0.5f)) << "untinted, with the text's alpha";
  // A sprite is as tall as a line of text, ascent plus descent, and twice as wide because the
  // image is 64 by 32.
  const float height = label->font()->Ascent(0.5f) + label->font()->Descent(0.5f);
  EXPECT_NEAR(sprite.corners[1].y - sprite.corners[0].y, height, 1e-4f);
  EXPECT_NEAR(sprite.corners[3].x - sprite.corners[0].x, 2.0f * height, 1e-4f) << "the sprite's aspect";
  EXPECT_NEAR(sprite.corners[0].z, 5.0f, 1e-5f) << "placed in the world";
  for (size_t i = 1; i < list.quads().size(); ++i)
    EXPECT_EQ(list.quads()[i].texture.atlas, &label->font()->atlas());

  // Centred on its node: as far left of it as right.
  float lo = 1e9f, hi = -1e9f;
  for (const UiQuad& q : list.quads())
    for (const Vector3& c : q.corners) {
      lo = std::min(lo, c.x);
      hi = std::max(hi, c.x);
    }
  EXPECT_NEAR(lo + hi, 0.0f, 0.05f);

  // The sheet holds one sprite, so index 3 finds nothing and only the x is drawn.
  label->SetText("<sprite=3>x");
  list.Build();
  EXPECT_EQ(list.quads().size(), 1u) << "a sprite the sheet does not have draws nothing";

  label->SetColor({1, 1, 1, 0});
  list.Build();
  // At zero alpha the label adds no quads at all, rather than invisible ones.
  EXPECT_TRUE(list.quads().empty()) << "faded out";
}

TEST_F(TextLabelTest, AnOutlineRimsTheGlyphsBeneathTheTextAndFadesWithIt) {
  auto t = ObjectTemplate::Parse(R"({"name": "coinCount",
    "components": [{"type": "TextLabel", "text": "<sprite=0> 8", "fontSize": 1, "sprites": ["Atlas/Fx/coin"],
                    "color": [1, 0.9, 0.3, 0.5], "outline": "#4A2500", "outlineWidth": 0.1}]})",
                                 "Prefab/Particle/coinCount");
  TextLabel* label = Instantiate(*t)->GetComponent<TextLabel>();
  UiDrawList list;
  list.Build();
  // The sprite, nine rims of the one glyph (eight around it and the drop shadow), then the glyph:
  // the rims and the glyph share one texture run.
  ASSERT_EQ(list.quads().size(), 11u);
  EXPECT_EQ(list.quads()[0].texture.sprite, label->sprites()[0].get());
  const UiQuad& glyph = list.quads().back();
  EXPECT_EQ(glyph.color, Color(1, 0.9f, 0.3f, 0.5f));
  float farthest = 0;
  // Quad 0 is the sprite and quad 10 the glyph; the nine between are the rims, which come before
  // the glyph and so lie beneath it.
  for (size_t i = 1; i < 10; ++i) {
    const UiQuad& rim = list.quads()[i];
    EXPECT_EQ(rim.texture.atlas, &label->font()->atlas()) << "the rims draw no sprite";
    EXPECT_NEAR(rim.color.a, 0.5f, 1e-5f) << "the rim fades with the text";
    EXPECT_NEAR(rim.color.r, 0x4A / 255.0f, 1e-5f);
    // Measured between the same corners of rim and glyph, so the difference is the rim's shift.
    float dx = rim.corners[0].x - glyph.corners[0].x, dy = rim.corners[0].y - glyph.corners[0].y;
    farthest = std::max(farthest, std::hypot(dx, dy));
  }
  // About 0.19 for an outline width of 0.1; the eight rims around the glyph have to stay nearer.
  EXPECT_NEAR(farthest, 0.1f * std::hypot(0.6f, 1.8f), 1e-4f) << "the drop shadow is the farthest rim";
  EXPECT_EQ(list.batches().size(), 1u) << "rims and text draw together";

  // The width stays at 0.1, so the clear colour alone has to switch the rims off. The sprite and
  // the glyph remain.
  label->SetOutline(Color::clear(), 0.1f);
  list.Build();
  EXPECT_EQ(list.quads().size(), 2u) << "no rim without its colour";
}
