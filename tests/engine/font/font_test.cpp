// Damaged font files: whatever a table record of the shipped font points at,
// the font is refused with a line or reads safely, never outside its bytes.
#include "engine/font/font.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/log/debug.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

std::string ReadFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string ShippedFont() { return ReadFile(std::string(BW_ASSETS_DIR) + "/Fonts/DejaVuSans.ttf"); }

uint32_t ReadBigEndian(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

void WriteBigEndian(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + static_cast<size_t>(i)] = static_cast<char>(v >> (24 - 8 * i) & 0xFF);
}

// What the game asks of a font: metrics, glyphs, advances, kerning and bitmaps.
void UseFont(const Font& font) {
  EXPECT_GE(font.LineHeight(10.0f), 0.0f);
  int previous = 0;
  for (char32_t c : {U'A', U'V', U'g', U'0', U'\u20AC', U'\u00E9'}) {
    int glyph = font.GlyphIndex(c);
    font.Advance(glyph, 10.0f);
    font.Kerning(previous, glyph, 10.0f);
    GlyphBitmap bitmap = font.Rasterize(glyph, 32);
    EXPECT_EQ(bitmap.pixels.size(), static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    previous = glyph;
  }
}

TEST(FontTest, TableRecordsPointingAnywhereAreRefusedOrReadSafely) {
  const std::string shipped = ShippedFont();
  ASSERT_GT(shipped.size(), 12u);
  const uint32_t tables = ReadBigEndian(shipped, 4, 2);
  const uint32_t size = static_cast<uint32_t>(shipped.size());
  // Each record: tag, checksum, offset, length.
  struct Damage {
    size_t field;
    uint32_t value;
  };
  const Damage damages[] = {{8, size + 4096}, {8, 0xFFFFFFF0u}, {8, size - 8}, {8, 1}, {12, 0xFFFFFFF0u}};
  test::AllowErrors("Font Damaged is not a TrueType font");
  int refused = 0;
  for (uint32_t table = 0; table < tables; ++table) {
    for (const Damage& damage : damages) {
      std::string bytes = shipped;
      WriteBigEndian(bytes, 12 + 16 * table + damage.field, damage.value);
      std::shared_ptr<const Font> font = Font::FromBytes(std::move(bytes), "Damaged");
      if (font)
        UseFont(*font);
      else
        ++refused;
    }
  }
  // The tables a font cannot do without are refused when lost.
  EXPECT_GT(refused, 0);
}

// Found by fuzzing: a glyph whose damaged outline claims a box of thousands of
// ems, whose bitmap would take a gigabyte.
TEST(FontTest, GlyphClaimingAHugeBoxIsDrawnBlank) {
  std::shared_ptr<const Font> font = Font::FromBytes(
      ReadFile(std::string(BW_SOURCE_DIR) + "/fuzz/corpus/font/regress-huge-glyph.ttf"), "Huge");
  ASSERT_NE(font, nullptr);
  for (char32_t c : {U'A', U'V', U'g', U'0', U' ', U'\u20AC'}) {
    GlyphBitmap bitmap = font->Rasterize(font->GlyphIndex(c), 24);
    EXPECT_LE(bitmap.width, 4 * 24);
    EXPECT_LE(bitmap.height, 4 * 24);
  }
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "ems, drawn blank"));
}

TEST(FontTest, ShippedFontReadsItsGlyphs) {
  std::shared_ptr<const Font> font = Font::FromBytes(ShippedFont(), "DejaVuSans");
  ASSERT_NE(font, nullptr);
  EXPECT_NE(font->GlyphIndex(U'A'), 0);
  EXPECT_EQ(font->GlyphIndex(U'\U0010FFFD'), 0);
  EXPECT_GT(font->Advance(font->GlyphIndex(U'W'), 10.0f), font->Advance(font->GlyphIndex(U'i'), 10.0f));
  EXPECT_LT(font->Kerning(font->GlyphIndex(U'A'), font->GlyphIndex(U'V'), 10.0f), 0.0f);
  GlyphBitmap bitmap = font->Rasterize(font->GlyphIndex(U'A'), 32);
  EXPECT_GT(bitmap.width, 10);
  EXPECT_LT(bitmap.offsetY, 0);
  EXPECT_TRUE(font->Rasterize(font->GlyphIndex(U' '), 32).pixels.empty());
}

}  // namespace
}  // namespace bw::engine
