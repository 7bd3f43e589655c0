// The logical screen in pixels, fixed by the app at start-up as on a phone
// (750×1334 headless unless told otherwise). Screen positions count from the
// bottom-left corner with y up; window resizes only scale the picture.
#pragma once

namespace bw::engine {

class Screen {
 public:
  static int width() { return width_; }
  static int height() { return height_; }
  static float aspect() { return static_cast<float>(width_) / static_cast<float>(height_); }
  // A size that is not positive in both axes is refused with an error log.
  static void SetSize(int width, int height);

  static constexpr int DefaultWidth = 750;
  static constexpr int DefaultHeight = 1334;

 private:
  static inline int width_ = DefaultWidth;
  static inline int height_ = DefaultHeight;
};

}  // namespace bw::engine
