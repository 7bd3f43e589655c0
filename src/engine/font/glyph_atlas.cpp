/*
 * Packs glyph bitmaps into one square coverage sheet, rasterizing each glyph and size on first
 * request. Get looks in the cache, then asks Place for room on the current shelf, doubling the
 * sheet or finally emptying it when there is none. version_ rises when a glyph is added or the
 * sheet is resized; layout_ rises when UV rects handed out before stop holding.
 */
#include "engine/font/glyph_atlas.h"

#include <algorithm>

#include "engine/font/font.h"

namespace bw::engine {

namespace {
constexpr int kPadding = 1;
}

const AtlasGlyph& GlyphAtlas::Get(int glyph, int pixelSize) {
  // Glyph in the upper half, size in the lower. The 32-bit casts keep a negative size from
  // spilling into the glyph bits.
  uint64_t key =
      (static_cast<uint64_t>(static_cast<uint32_t>(glyph)) << 32) | static_cast<uint32_t>(pixelSize);
  auto it = glyphs_.find(key);
  if (it != glyphs_.end()) return it->second;

  GlyphBitmap bitmap = font_->Rasterize(glyph, pixelSize);
  AtlasGlyph entry;
  entry.pixelSize = pixelSize;
  entry.offsetX = bitmap.offsetX;
  entry.offsetY = bitmap.offsetY;
  // Blank glyphs take no room but are still cached.
  if (bitmap.width > 0) {
    if (width_ == 0) Resize(kInitialSize);
    int x = 0, y = 0;
    while (!Place(bitmap.width, bitmap.height, x, y)) {
      if (width_ >= kMaxSize || bitmap.width + kPadding > kMaxSize) {
        // The sheet can grow no further, so it starts again empty. References returned earlier die
        // here, and their glyphs are drawn again on request. A glyph that fails even now is cached
        // as empty.
        glyphs_.clear();
        std::fill(pixels_.begin(), pixels_.end(), 0);
        shelfX_ = shelfY_ = shelfHeight_ = 0;
        ++layout_;
        if (!Place(bitmap.width, bitmap.height, x, y))
          return glyphs_.emplace(key, AtlasGlyph{}).first->second;
        break;
      }
      Resize(width_ * 2);
    }
    for (int row = 0; row < bitmap.height; ++row)
      std::copy_n(bitmap.pixels.begin() + row * bitmap.width, bitmap.width,
                  pixels_.begin() + (y + row) * width_ + x);
    entry.width = bitmap.width;
    entry.height = bitmap.height;
    entry.x = x;
    entry.y = y;
    ++version_;
  }
  it = glyphs_.emplace(key, entry).first;
  AtlasGlyph& placed = it->second;
  // Before the first bitmap the sheet has no size, and max avoids a division by zero.
  placed.u0 = static_cast<float>(placed.x) / static_cast<float>(std::max(width_, 1));
  placed.v0 = static_cast<float>(placed.y) / static_cast<float>(std::max(height_, 1));
  placed.u1 = static_cast<float>(placed.x + placed.width) / static_cast<float>(std::max(width_, 1));
  placed.v1 = static_cast<float>(placed.y + placed.height) / static_cast<float>(std::max(height_, 1));
  return placed;
}

bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
  if (shelfX_ + w + kPadding > width_) {
    // A failed call may already have closed the shelf; trying again then adds a height of zero, so
    // no space is lost twice.
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  if (shelfX_ + w + kPadding > width_ || shelfY_ + h + kPadding > height_) return false;
  x = shelfX_ + kPadding;
  y = shelfY_ + kPadding;
  // In an empty sheet an 8×12 glyph lands at (1, 1) and the shelf moves to 9, so the next starts
  // at 10 with a blank column between.
  shelfX_ += w + kPadding;
  shelfHeight_ = std::max(shelfHeight_, h + kPadding);
  return true;
}

void GlyphAtlas::Resize(int size) {
  std::vector<uint8_t> grown(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
  // Copied row by row because the row length changes; width_ must hold the old length until this
  // is done.
  for (int row = 0; row < height_; ++row)
    std::copy_n(pixels_.begin() + row * width_, width_, grown.begin() + row * size);
  pixels_ = std::move(grown);
  if (width_ > 0) ++layout_;
  width_ = height_ = size;
  // Glyphs keep their pixel places; only their UV rects scale.
  for (auto& [key, g] : glyphs_) {
    // At x 64, u falls from 0.25 in a 256 sheet to 0.125 in a 512 one.
    g.u0 = static_cast<float>(g.x) / static_cast<float>(size);
    g.v0 = static_cast<float>(g.y) / static_cast<float>(size);
    g.u1 = static_cast<float>(g.x + g.width) / static_cast<float>(size);
    g.v1 = static_cast<float>(g.y + g.height) / static_cast<float>(size);
  }
  ++version_;
}

}  // namespace bw::engine
