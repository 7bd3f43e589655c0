/*
 * Keeps the logical screen size and converts its points, y up, to window points, y down.
 */
#include "engine/camera/screen.h"

#include <string>

#include "engine/log/debug.h"

namespace bw::engine {

void Screen::SetSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    Debug::LogError("Screen size " + std::to_string(width) + "x" + std::to_string(height) +
                    " refused; keeping " + std::to_string(width_) + "x" + std::to_string(height_));
    return;
  }
  width_ = width;
  height_ = height;
}

Vector2 Screen::ToWindow(Vector2 screen) {
  // Without a mapping only y flips: at height 1334, y 1300 becomes 34.
  if (!windowMapping_) return {screen.x, static_cast<float>(height_) - screen.y};
  return windowMapping_->origin + Vector2::Scale(screen, windowMapping_->scale);
}

}  // namespace bw::engine
