// Where sprites sit on the shared texture pages the UI draws from, so that a
// panel of many sprites is one draw. A sprite is placed when first drawn, on
// shelves, inside a margin of its own edge texels repeated: neither filtering
// nor the smaller mip levels reach a neighbour, and its edge looks as it did
// on a texture of its own. Each page starts with a white block that
// plain-colour quads sample, so they join the sprites' draw.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sdl/png_file.h"

namespace bw::platform {

struct PagePlace {
  int page = 0;
  int x = 0, y = 0;  // the sprite's top-left texel on the page
};

// A sprite with its margin at each mip level, largest first.
struct PaddedLevel {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // RGBA, rows from the top
};

class SpritePages {
 public:
  static constexpr int kSize = 512;  // a page's width and height
  static constexpr int kLevels = 3;  // mip levels a page keeps
  // Blocks start and end on multiples of this, so each level halves them exactly.
  static constexpr int kAlign = 1 << (kLevels - 1);
  // Repeated edge texels round a sprite: one texel at the smallest level.
  static constexpr int kMargin = kAlign;
  // Larger sprites keep a texture of their own.
  static constexpr int kLargest = kSize / 2;
  // The white block in the top-left corner of every page, and its centre in page UVs.
  static constexpr int kWhite = kAlign;
  static constexpr float kWhiteUv = 0.5f * kWhite / kSize;

  // A place for a sprite of this size, on a new page when none has room;
  // nullopt when it is too large to share a page.
  std::optional<PagePlace> Place(int width, int height);
  int pageCount() const { return static_cast<int>(pageTops_.size()); }

  // The image inside its margin and that block's smaller levels; the block's
  // top-left texel goes at (place.x - kMargin, place.y - kMargin), halved per level.
  static std::vector<PaddedLevel> Pad(const RgbaImage& image);

 private:
  struct Shelf {
    int page = 0;
    int y = 0, height = 0;
    int x = 0;  // the first free column
  };

  std::vector<Shelf> shelves_;
  std::vector<int> pageTops_;  // per page, the first row below its shelves
};

}  // namespace bw::platform
