/*
 * Draws the tiles into one RGBA image held in memory. ComposeSheet first measures: column count,
 * then column widths and left edges, then the sheet's size. Only then does it allocate the pixels,
 * paint the background and go through the tiles, with Blit or Fill for the picture and Write for
 * the caption. The same width function serves measuring and drawing, so a picture cannot outgrow
 * its column.
 */
#include "contact_sheet.h"

#include <algorithm>
#include <cmath>

#include "engine/font/utf8.h"

namespace screens {

using bw::platform::RgbaImage;

namespace {

struct Rgb {
  uint8_t r, g, b;
};
constexpr Rgb kPaper{0x24, 0x27, 0x30}, kInk{0xEE, 0xEE, 0xEE}, kRed{0xFF, 0x5C, 0x5C},
    kMissing{0x55, 0x20, 0x20};

// Clips the rectangle to the image on all four sides, so it may lie partly or wholly outside.
void Fill(RgbaImage& image, int x0, int y0, int w, int h, Rgb c) {
  for (int y = std::max(y0, 0); y < std::min(y0 + h, image.height); ++y)
    for (int x = std::max(x0, 0); x < std::min(x0 + w, image.width); ++x) {
      uint8_t* p = &image.pixels[static_cast<size_t>(y * image.width + x) * 4];
      p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
    }
}

// Box-filtered down (or nearest up) to w x h, at (x0, y0) of the sheet.
void Blit(RgbaImage& sheet, const RgbaImage& src, int x0, int y0, int w, int h) {
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // The source columns this pixel averages. From 10 to 4 wide the spans are 0-2, 2-5, 5-7 and
      // 7-10, ends excluded: no gap and no overlap. When enlarging, the max keeps one source pixel
      // in the span, so n is not zero at the division below.
      int sx0 = x * src.width / w, sx1 = std::max(sx0 + 1, (x + 1) * src.width / w);
      int sy0 = y * src.height / h, sy1 = std::max(sy0 + 1, (y + 1) * src.height / h);
      unsigned sum[3] = {0, 0, 0}, n = 0;
      for (int sy = sy0; sy < sy1; ++sy)
        for (int sx = sx0; sx < sx1; ++sx, ++n) {
          const uint8_t* p = &src.pixels[static_cast<size_t>(sy * src.width + sx) * 4];
          for (int c = 0; c < 3; ++c) sum[c] += p[c];
        }
      // Not clipped, unlike Fill: the caller must keep the whole target rectangle inside the
      // sheet.
      uint8_t* d = &sheet.pixels[static_cast<size_t>((y0 + y) * sheet.width + x0 + x) * 4];
      for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(sum[c] / n);
      d[3] = 255;
    }
}

// One line of text from (x, baseline), clipped at maxX.
void Write(RgbaImage& sheet, const bw::engine::Font& font, std::string_view text, int x, int baseline,
           int maxX, int size, Rgb ink) {
  float pen = static_cast<float>(x);
  // The loop has no step of its own; NextCodepoint moves pos past the bytes it has read.
  for (size_t pos = 0; pos < text.size();) {
    int glyph = font.GlyphIndex(bw::engine::NextCodepoint(text, pos));
    bw::engine::GlyphBitmap g = font.Rasterize(glyph, size);
    int gx = static_cast<int>(std::lround(pen)) + g.offsetX, gy = baseline + g.offsetY;
    // A glyph that would cross maxX ends the line and is not drawn in part.
    if (gx + g.width > maxX) return;
    for (int y = 0; y < g.height; ++y)
      for (int xx = 0; xx < g.width; ++xx) {
        int sx = gx + xx, sy = gy + y;
        if (sx < 0 || sy < 0 || sx >= sheet.width || sy >= sheet.height) continue;
        unsigned a = g.pixels[static_cast<size_t>(y * g.width + xx)];
        uint8_t* d = &sheet.pixels[static_cast<size_t>(sy * sheet.width + sx) * 4];
        const uint8_t c[3] = {ink.r, ink.g, ink.b};
        // Coverage a mixes ink over what is there: 238 over 36 at a = 128 gives 35036 / 255 = 137.
        // The sheet's alpha stays as it was.
        for (int k = 0; k < 3; ++k) d[k] = static_cast<uint8_t>((c[k] * a + d[k] * (255 - a)) / 255);
      }
    // The pen stays fractional and is rounded only to place a glyph, so rounding errors don't add
    // up along the line.
    pen += font.Advance(glyph, static_cast<float>(size));
  }
}

}  // namespace

RgbaImage ComposeSheet(const std::vector<Tile>& tiles, const SheetLayout& layout,
                       const bw::engine::Font& font) {
  // Each tile keeps its picture's aspect; a column is as wide as its widest tile.
  const int columns = std::max(1, std::min(layout.columns, static_cast<int>(tiles.size())));
  // Rounded up: 10 tiles in 8 columns take (10 + 7) / 8 = 2 rows.
  const int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
  auto width = [&](const Tile& t) {
    // A tile without a usable picture gets a 9:16 portrait shape: 225 wide at a height of 400.
    if (!t.picture || t.picture->height == 0) return layout.tileHeight * 9 / 16;
    return static_cast<int>(
        std::lround(static_cast<double>(layout.tileHeight) * t.picture->width / t.picture->height));
  };
  std::vector<int> columnWidth(static_cast<size_t>(columns), 0);
  for (size_t i = 0; i < tiles.size(); ++i)
    columnWidth[i % static_cast<size_t>(columns)] =
        std::max(columnWidth[i % static_cast<size_t>(columns)], width(tiles[i]));
  std::vector<int> columnX(static_cast<size_t>(columns), layout.gap);
  for (size_t c = 1; c < columnX.size(); ++c) columnX[c] = columnX[c - 1] + columnWidth[c - 1] + layout.gap;
  const int rowHeight = layout.tileHeight + layout.captionHeight + layout.gap;
  RgbaImage sheet;
  sheet.width = columnX.back() + columnWidth.back() + layout.gap;
  // Each row brings the gap below it, so only the top one is added: two default rows make 12 + 2 *
  // 438 = 888.
  sheet.height = layout.gap + rows * rowHeight;
  sheet.pixels.resize(static_cast<size_t>(sheet.width) * static_cast<size_t>(sheet.height) * 4);
  Fill(sheet, 0, 0, sheet.width, sheet.height, kPaper);
  const int textSize = layout.captionHeight * 2 / 3;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    size_t c = i % static_cast<size_t>(columns);
    int x = columnX[c], y = layout.gap + static_cast<int>(i / static_cast<size_t>(columns)) * rowHeight;
    int w = width(t);
    if (t.picture && t.picture->width > 0)
      Blit(sheet, *t.picture, x, y, w, layout.tileHeight);
    else
      Fill(sheet, x, y, w, layout.tileHeight, kMissing);
    // The limit is the column's width, not the picture's, so a narrow picture's caption may run on
    // beside it.
    Write(sheet, font, t.caption, x + 2, y + layout.tileHeight + textSize + 2, x + columnWidth[c], textSize,
          t.flagged || !t.picture ? kRed : kInk);
  }
  return sheet;
}

}  // namespace screens
