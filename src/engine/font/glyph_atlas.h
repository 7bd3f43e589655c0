// The drawn glyphs of one font, packed on shelves into a single-channel
// texture that the backend uploads whenever version() changes. Glyphs are drawn
// on first request at integer pixel sizes. When the texture is full it doubles
// (glyphs keep their pixel places); past the largest size it starts empty.
// Either way layout() changes: UV rects handed out before then are stale.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace bw::engine {

class Font;

struct AtlasGlyph {
  float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  // v0 the top row of the bitmap
  int width = 0, height = 0;             // pixels; 0 for blank glyphs (spaces)
  int offsetX = 0, offsetY = 0;          // bitmap top-left from the pen, pixels, y down
  int pixelSize = 0;
  int x = 0, y = 0;  // place in the texture
};

class GlyphAtlas {
 public:
  static constexpr int kInitialSize = 512;
  static constexpr int kMaxSize = 4096;

  explicit GlyphAtlas(const Font& font) : font_(&font) {}
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  // The glyph at that pixel size, drawn into the texture on first request.
  const AtlasGlyph& Get(int glyph, int pixelSize);

  int width() const { return width_; }
  int height() const { return height_; }
  // Coverage, row by row from the top; empty until the first glyph is drawn.
  std::span<const uint8_t> pixels() const { return pixels_; }
  // Changes whenever the pixels change.
  uint32_t version() const { return version_; }
  // Changes whenever the texture is resized or emptied, across every atlas.
  static uint32_t layout() { return layout_; }

 private:
  bool Place(int w, int h, int& x, int& y);
  void Resize(int size);

  const Font* font_;
  std::unordered_map<uint64_t, AtlasGlyph> glyphs_;
  std::vector<uint8_t> pixels_;
  int width_ = 0, height_ = 0;
  int shelfX_ = 0, shelfY_ = 0, shelfHeight_ = 0;
  uint32_t version_ = 0;
  static inline uint32_t layout_ = 0;
};

}  // namespace bw::engine
