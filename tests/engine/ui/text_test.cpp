/*
 * Checks how a text box breaks, measures and draws its string with the shipped font. Each test
 * puts a centred box on a new canvas, changes settings on the text component, then reads the
 * layout back at once, without running a frame. Only the drawing test goes further and builds a
 * draw list to look at the quads.
 */
#include "engine/ui/text.h"

#include "engine/font/font.h"
#include "engine/font/glyph_atlas.h"
#include "engine/ui/ui_draw_list.h"
#include "ui_fixture.h"

using namespace bw::engine;

namespace {

class TextTest : public bw::test::UiFixture {
 protected:
  Text* MakeText(std::string s, Vector2 size, int fontSize = 24) {
    Text* t = MakeBox("Text", MakeCanvas(), {0, 0}, size)->AddComponent<Text>();
    t->SetFontSize(fontSize);
    t->SetText(std::move(s));
    return t;
  }
};

constexpr const char* kSentence = "Upgrade every floor of the factory to earn more cash per second";

}  // namespace

TEST_F(TextTest, WrapsAtTheRectangleWidthAndMeasuresTheSameEveryTime) {
  Text* text = MakeText(kSentence, {200, 400});
  ASSERT_NE(text->font(), nullptr) << "the shipped font loads";
  const TextLayout& layout = text->layout();
  ASSERT_GT(layout.lineCount(), 2);
  for (const TextLine& line : layout.lines()) EXPECT_LE(line.width, 200.0f + 1e-3f);
  EXPECT_GT(text->preferredWidth(), 200.0f);

  // A second text and a rebuild after a change back give the very same layout.
  Text* twin = MakeText(kSentence, {200, 400});
  // Going through another string and back shows that the layout depends on the text and settings
  // alone, not on what was laid out before.
  text->SetText("other");
  text->SetText(kSentence);
  const TextLayout& again = text->layout();
  ASSERT_EQ(again.glyphs().size(), twin->layout().glyphs().size());
  for (size_t i = 0; i < again.glyphs().size(); ++i) {
    EXPECT_EQ(again.glyphs()[i].pen, twin->layout().glyphs()[i].pen) << i;
    EXPECT_EQ(again.glyphs()[i].line, twin->layout().glyphs()[i].line) << i;
  }
  EXPECT_EQ(text->preferredHeight(), twin->preferredHeight());

  // Without wrapping it stays on one line.
  text->SetWrap(false);
  EXPECT_EQ(text->layout().lineCount(), 1);
}

TEST_F(TextTest, DrawsAccentedLettersFromTheFontAtlas) {
  Text* text = MakeText("Español, français, Türk, Tiếng Việt, русский", {700, 100}, 20);
  for (char32_t c : {U'ñ', U'ç', U'ü', U'ế', U'ệ', U'р'}) EXPECT_TRUE(text->font()->HasGlyph(c)) << int(c);
  UiDrawList list;
  list.Build();
  ASSERT_FALSE(list.quads().empty());
  for (const UiQuad& q : list.quads()) {
    EXPECT_EQ(q.texture.atlas, &text->font()->atlas());
    EXPECT_LT(q.uvs[1].y, q.uvs[0].y) << "the upper corner samples a higher atlas row";
  }
  EXPECT_GT(text->font()->atlas().version(), 0u);
}

TEST_F(TextTest, BestFitShrinksToFitAndTruncateDropsLines) {
  Text* text = MakeText(kSentence, {200, 60}, 24);
  // The search may go up to 40, so a drawn size below 24 proves real shrinking.
  text->SetBestFit(true, 8, 40);
  EXPECT_LT(text->drawnFontSize(), 24.0f);
  EXPECT_TRUE(text->layout().fits());

  text->SetBestFit(false, 8, 40);
  text->SetTruncate(true);
  // Cutting lines does not count as fitting. Even at a bare 24 units a line, three lines need 72
  // of the 60 available.
  EXPECT_FALSE(text->layout().fits());
  EXPECT_LT(text->layout().lineCount(), 3);
}
