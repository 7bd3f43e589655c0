// Fitting the fixed logical screen into a window of any size: the largest
// rectangle of the logical aspect, centred, with bars on the long sides.
#pragma once

#include "engine/math/vector2.h"

namespace bw::platform {

struct Letterbox {
  // In drawable pixels, from the bottom-left corner (GL's viewport convention).
  int x = 0, y = 0, width = 0, height = 0;

  // The viewport for a drawable of the given size; never empty.
  static Letterbox Fit(int drawableWidth, int drawableHeight, int logicalWidth, int logicalHeight);

  // A point in window coordinates (top-left origin, y down, window units that
  // are `scale` drawable pixels each) as logical screen pixels from the
  // bottom-left corner; points in the bars fall outside [0, logical size].
  engine::Vector2 ToLogical(engine::Vector2 window, float scale, int logicalWidth, int logicalHeight,
                            int drawableHeight) const;
  // The other way: a logical screen point as window coordinates.
  engine::Vector2 ToWindow(engine::Vector2 logical, float scale, int logicalWidth, int logicalHeight,
                           int drawableHeight) const;
};

}  // namespace bw::platform
