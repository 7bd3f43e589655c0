/*
 * Fits the logical screen into a drawable and converts points between the two. Fit makes the
 * rectangle; ToLogical and ToWindow undo each other when both get the scale and sizes the
 * rectangle was fitted with.
 */
#include "platform/sdl/letterbox.h"

#include <algorithm>
#include <cstdint>

namespace bw::platform {

Letterbox Letterbox::Fit(int drawableWidth, int drawableHeight, int logicalWidth, int logicalHeight) {
  // A zero drawable size counts as 1 pixel, but the logical sizes are divisors and must be
  // positive.
  drawableWidth = std::max(drawableWidth, 1);
  drawableHeight = std::max(drawableHeight, 1);
  Letterbox box;
  // Compare w / h against the logical aspect without rounding error.
  int64_t wide = int64_t{drawableWidth} * logicalHeight, tall = int64_t{drawableHeight} * logicalWidth;
  // 1920x1200 for 1280x720 gives 1382400 against 1536000: full width, height 1382400 / 1280 =
  // 1080, and y = 60.
  if (wide > tall) {
    box.height = drawableHeight;
    box.width = std::max(1, static_cast<int>(tall / logicalHeight));
  } else {
    box.width = drawableWidth;
    box.height = std::max(1, static_cast<int>(wide / logicalWidth));
  }
  box.x = (drawableWidth - box.width) / 2;
  box.y = (drawableHeight - box.height) / 2;
  return box;
}

engine::Vector2 Letterbox::ToLogical(engine::Vector2 window, float scale, int logicalWidth, int logicalHeight,
                                     int drawableHeight) const {
  // Scaling comes before the flip because drawableHeight is in drawable pixels, not window units.
  float px = window.x * scale, py = static_cast<float>(drawableHeight) - window.y * scale;
  return {(px - static_cast<float>(x)) * static_cast<float>(logicalWidth) / static_cast<float>(width),
          (py - static_cast<float>(y)) * static_cast<float>(logicalHeight) / static_cast<float>(height)};
}

engine::Vector2 Letterbox::ToWindow(engine::Vector2 logical, float scale, int logicalWidth, int logicalHeight,
                                    int drawableHeight) const {
  float px = static_cast<float>(x) + logical.x * static_cast<float>(width) / static_cast<float>(logicalWidth);
  float py =
      static_cast<float>(y) + logical.y * static_cast<float>(height) / static_cast<float>(logicalHeight);
  return {px / scale, (static_cast<float>(drawableHeight) - py) / scale};
}

}  // namespace bw::platform
