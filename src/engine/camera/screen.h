// The logical screen in pixels, fixed by the app at start-up as on a phone
// (750×1334 headless unless told otherwise). Screen positions count from the
// bottom-left corner with y up; window resizes only scale the picture.
#pragma once

#include <optional>

#include "engine/math/vector2.h"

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

  // Where a screen point shows in the window the player sees: window units
  // from its top-left corner, y down, as window systems and their input tools
  // count. Without a window (headless) the logical screen stands in for one.
  static Vector2 ToWindow(Vector2 screen);
  // Set by the platform whenever the window's letterbox changes: a window
  // point is origin + screen point * scale, per axis.
  static void SetWindowMapping(Vector2 origin, Vector2 scale) { windowMapping_ = {origin, scale}; }
  static void ClearWindowMapping() { windowMapping_.reset(); }

 private:
  struct WindowMapping {
    Vector2 origin, scale;
  };
  static inline int width_ = DefaultWidth;
  static inline int height_ = DefaultHeight;
  static inline std::optional<WindowMapping> windowMapping_;
};

}  // namespace bw::engine
