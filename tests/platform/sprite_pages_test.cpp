// Where sprites land on the shared UI pages, and the margin that keeps their
// neighbours out of their edges.
#include "platform/sdl/sprite_pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace bw::platform {
namespace {

// The whole area a sprite claims on its page. Ends are exclusive, so two blocks that share a
// border do not overlap.
struct Block {
  int page, x0, y0, x1, y1;  // with the margin, end exclusive
};

// Place gives the corner of the sprite itself, so the block starts one margin before it and ends
// one margin past its far side.
Block BlockOf(const PagePlace& p, int w, int h) {
  return {p.page, p.x - SpritePages::kMargin, p.y - SpritePages::kMargin, p.x + w + SpritePages::kMargin,
          p.y + h + SpritePages::kMargin};
}

TEST(SpritePages, PlacesSpritesApartInsideAlignedBlocksBesideTheWhiteBlock) {
  SpritePages pages;
  const int white = SpritePages::kWhite;
  constexpr int kPages = 64;
  std::vector<Block> blocks;
  // The white block is entered for every page up front, since a sprite may land on any of them; a
  // sprite laid over it then fails the same overlap check as one laid over another sprite.
  for (int page = 0; page < kPages; ++page) blocks.push_back({page, 0, 0, white, white});
  // Sizes as the UI's sprites come: icons, panels, portraits, odd sizes.
  const int most = SpritePages::kLargest;
  const int sizes[][2] = {{64, 64},  {96, 96},  {37, 11},     {1, 1},
                          {120, 48}, {256, 90}, {most, most}, {13, 200}};
  // Twelve rounds of eight sizes make 96 placements, with large and small mixed so that later
  // small ones follow large ones.
  for (int round = 0; round < 12; ++round)
    for (const auto& s : sizes) {
      std::optional<PagePlace> p = pages.Place(s[0], s[1]);
      ASSERT_TRUE(p);
      Block b = BlockOf(*p, s[0], s[1]);
      // It is the block's corner that is aligned; the sprite starts kMargin further in.
      EXPECT_EQ(b.x0 % SpritePages::kAlign, 0);
      EXPECT_EQ(b.y0 % SpritePages::kAlign, 0);
      EXPECT_GE(b.x0, 0);
      EXPECT_GE(b.y0, 0);
      EXPECT_LE(b.x1, SpritePages::kSize);
      EXPECT_LE(b.y1, SpritePages::kSize);
      for (const Block& o : blocks) {
        if (o.page != b.page) continue;
        // Two rectangles are apart when one ends at or before the start of the other along x or
        // along y; one of the four is enough.
        EXPECT_TRUE(b.x1 <= o.x0 || o.x1 <= b.x0 || b.y1 <= o.y0 || o.y1 <= b.y0)
            << s[0] << "x" << s[1] << " at " << p->x << "," << p->y << " page " << p->page;
      }
      // Added only after the comparison, or the block would be found to overlap itself.
      blocks.push_back(b);
    }
  EXPECT_GT(pages.pageCount(), 1) << "the rounds fill more than one page";
  // Also guards the check above: a page past kPages has no white block in the list, so an overlap
  // with it would go unseen.
  EXPECT_LE(pages.pageCount(), kPages);
}

TEST(SpritePages, LeavesSpritesTooLargeOrEmptyToATextureOfTheirOwn) {
  SpritePages pages;
  // One past the limit in each direction, then a zero and a negative side.
  const int cases[][2] = {{SpritePages::kLargest + 1, 4}, {4, SpritePages::kLargest + 1}, {0, 10}, {10, -1}};
  for (const auto& c : cases) EXPECT_FALSE(pages.Place(c[0], c[1])) << c[0] << "x" << c[1];
  // The limit itself still fits, in both directions at once.
  EXPECT_TRUE(pages.Place(SpritePages::kLargest, SpritePages::kLargest));
  EXPECT_EQ(pages.pageCount(), 1);
}

TEST(SpritePages, PadsWithTheEdgeTexelsAndHalvesEachLevelExactly) {
  // 3 x 2: red, green, blue on top; white, black, grey below.
  RgbaImage image{3, 2, {255, 0,   0,   255, 0, 255, 0, 255, 0,   0,   255, 255,  //
                         255, 255, 255, 255, 0, 0,   0, 255, 128, 128, 128, 255}};
  std::vector<PaddedLevel> levels = SpritePages::Pad(image);
  ASSERT_EQ(static_cast<int>(levels.size()), SpritePages::kLevels);
  const PaddedLevel& top = levels[0];
  EXPECT_EQ(top.width % SpritePages::kAlign, 0);
  EXPECT_GE(top.width, 3 + 2 * SpritePages::kMargin);
  // Packs a texel with red in the top byte, to compare with image.At. Rows are top.width texels
  // long, padding included, not the image's 3.
  auto at = [&](int x, int y) {
    const uint8_t* p = &top.pixels[(static_cast<size_t>(y) * top.width + x) * 4];
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  };
  const int m = SpritePages::kMargin;
  EXPECT_EQ(at(m, m), image.At(0, 0));
  EXPECT_EQ(at(m + 2, m + 1), image.At(2, 1));
  EXPECT_EQ(at(0, 0), image.At(0, 0)) << "the corner repeats the corner texel";
  // The last column is tested rather than m + 3, because rounding the width up to kAlign may add
  // columns beyond the margin, and these must repeat the edge too.
  EXPECT_EQ(at(top.width - 1, 0), image.At(2, 0));
  EXPECT_EQ(at(m + 1, top.height - 1), image.At(1, 1));
  // Doubling back must give the level above exactly, which an odd size would fail: 3 halves to 1,
  // and 1 * 2 is not 3.
  for (size_t l = 1; l < levels.size(); ++l) {
    EXPECT_EQ(levels[l].width * 2, levels[l - 1].width);
    EXPECT_EQ(levels[l].height * 2, levels[l - 1].height);
  }
}

}  // namespace
}  // namespace bw::platform
