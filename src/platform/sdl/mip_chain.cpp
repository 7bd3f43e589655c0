/*
 * Makes one mip level from the level above by averaging blocks of four texels, channel by channel.
 */
#include "platform/sdl/mip_chain.h"

#include <algorithm>
#include <cstddef>

namespace bw::platform {

void HalveImage(int width, int height, const std::vector<uint8_t>& in, int& outWidth, int& outHeight,
                std::vector<uint8_t>& out) {
  outWidth = std::max(1, width / 2);
  outHeight = std::max(1, height / 2);
  // `out` is overwritten before `in` is read, so they must be different vectors.
  out.assign(static_cast<size_t>(outWidth) * static_cast<size_t>(outHeight) * 4, 0);
  for (int y = 0; y < outHeight; ++y)
    for (int x = 0; x < outWidth; ++x) {
      // With a width of 1 both columns are 0, so the texel counts twice.
      int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
      int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
      for (int c = 0; c < 4; ++c) {
        auto at = [&](int tx, int ty) { return in[(static_cast<size_t>(ty) * width + tx) * 4 + c]; };
        int sum = at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1);
        // Adding 2 rounds to nearest: a sum of 6 gives 2, not 1.
        out[(static_cast<size_t>(y) * outWidth + x) * 4 + c] = static_cast<uint8_t>((sum + 2) / 4);
      }
    }
}

}  // namespace bw::platform
