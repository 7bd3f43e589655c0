/*
 * Packs sprites onto shared square pages in rows, called shelves, and builds the bordered pixels
 * that go there. Place reserves a block and returns where the image itself starts, one margin
 * inside it; Pad makes an image of exactly that block's size, because both measure with BlockSize.
 */
#include "platform/sdl/sprite_pages.h"

#include <algorithm>
#include <cstddef>

#include "platform/sdl/mip_chain.h"

namespace bw::platform {

namespace {

// Adds the margin on both sides, then rounds up: with a margin of 4 and an alignment of 8, 20
// pixels would become 28, then 32.
int BlockSize(int pixels) {
  int padded = pixels + 2 * SpritePages::kMargin;
  return (padded + SpritePages::kAlign - 1) / SpritePages::kAlign * SpritePages::kAlign;
}

}  // namespace

std::optional<PagePlace> SpritePages::Place(int width, int height) {
  // A new shelf is not checked for width, so kLargest must let a block fit beside the white one.
  if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
  const int w = BlockSize(width), h = BlockSize(height);
  // The shelf that fits with the least height to spare.
  Shelf* best = nullptr;
  for (Shelf& s : shelves_)
    if (s.height >= h && s.x + w <= kSize && (!best || s.height < best->height)) best = &s;
  if (!best) {
    auto page = std::find_if(pageTops_.begin(), pageTops_.end(), [&](int top) { return top + h <= kSize; });
    if (page == pageTops_.end()) page = pageTops_.insert(pageTops_.end(), 0);
    // A page's first shelf starts beside the white block.
    int x = *page == 0 ? kWhite : 0;
    shelves_.push_back({static_cast<int>(page - pageTops_.begin()), *page, h, x});
    *page += h;
    // Taken after the push, which may move the shelves in memory.
    best = &shelves_.back();
  }
  PagePlace place{best->page, best->x + kMargin, best->y + kMargin};
  best->x += w;
  return place;
}

// Repeats the edge pixels outwards, so filtering near the border blends a sprite with its own
// colours. The image must not be empty, or the clamps have no valid range.
std::vector<PaddedLevel> SpritePages::Pad(const RgbaImage& image) {
  std::vector<PaddedLevel> levels(kLevels);
  PaddedLevel& top = levels.front();
  top.width = BlockSize(image.width);
  top.height = BlockSize(image.height);
  top.pixels.resize(static_cast<size_t>(top.width) * static_cast<size_t>(top.height) * 4);
  for (int y = 0; y < top.height; ++y) {
    int sy = std::clamp(y - kMargin, 0, image.height - 1);
    for (int x = 0; x < top.width; ++x) {
      int sx = std::clamp(x - kMargin, 0, image.width - 1);
      std::copy_n(&image.pixels[(static_cast<size_t>(sy) * image.width + sx) * 4], 4,
                  &top.pixels[(static_cast<size_t>(y) * top.width + x) * 4]);
    }
  }
  // Goes in order, as each level is halved from the one before.
  for (size_t l = 1; l < levels.size(); ++l)
    HalveImage(levels[l - 1].width, levels[l - 1].height, levels[l - 1].pixels, levels[l].width,
               levels[l].height, levels[l].pixels);
  return levels;
}

}  // namespace bw::platform
