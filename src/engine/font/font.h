// A TrueType font read with FreeType: metrics and advances at any size,
// known without drawing anything so text layout works headless, and glyph
// bitmaps for the atlas. Sizes are em sizes in the caller's units (UI units
// for canvas texts). Loaded through Resources ("Fonts/DejaVuSans" + ".ttf").
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace bw::engine {

class GlyphAtlas;

struct GlyphBitmap {
  int width = 0, height = 0;
  // Offset of the bitmap's top-left corner from the pen position, in pixels, y down.
  int offsetX = 0, offsetY = 0;
  std::vector<uint8_t> pixels;  // coverage, row by row from the top
};

class Font {
 public:
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // The resource path of the default font every text falls back to.
  static constexpr std::string_view kDefaultPath = "Fonts/DejaVuSans";

  // Resource loader: path + ".ttf" or ".otf". Empty when the file is missing;
  // empty with an error line when it is no font.
  static std::shared_ptr<const Font> LoadResource(std::string_view path);
  // A font from the bytes of a font file; null with an error line naming `name`.
  static std::shared_ptr<const Font> FromBytes(std::string bytes, std::string_view name);

  const std::string& name() const { return name_; }

  // Distances at an em size: ascent above the baseline, descent below it
  // (positive), and the baseline-to-baseline distance of single-spaced lines.
  float Ascent(float size) const { return ascent_ * size; }
  float Descent(float size) const { return descent_ * size; }
  float LineHeight(float size) const { return (ascent_ + descent_ + lineGap_) * size; }

  // 0 when the font has no glyph for the code point.
  int GlyphIndex(char32_t codepoint) const;
  bool HasGlyph(char32_t codepoint) const { return GlyphIndex(codepoint) != 0; }
  float Advance(int glyph, float size) const;
  float Kerning(int left, int right, float size) const;
  // Coverage bitmap of a glyph at a pixel em size; empty for blank glyphs.
  GlyphBitmap Rasterize(int glyph, int pixelSize) const;

  // The atlas that holds this font's drawn glyphs.
  GlyphAtlas& atlas() const { return *atlas_; }

 private:
  struct Impl;
  Font(std::unique_ptr<Impl> impl, std::string name);

  std::unique_ptr<Impl> impl_;
  std::string name_;
  // Metrics as fractions of the em.
  float ascent_ = 0.0f, descent_ = 0.0f, lineGap_ = 0.0f;
  float unitsToEm_ = 0.0f;
  mutable std::unordered_map<char32_t, int> glyphs_;
  mutable std::unordered_map<int, int> advances_;  // glyph -> font units
  std::unique_ptr<GlyphAtlas> atlas_;
};

}  // namespace bw::engine
