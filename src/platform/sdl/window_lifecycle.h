// What the window's state changes mean to the application: focus lost and
// gained (each reported once per change), minimised or hidden pauses the
// frame loop and restoring resumes it, closing quits after the quit call has
// saved. A pause is not a focus loss by itself: the window system reports the
// focus loss that comes with minimising on its own.
#pragma once

#include <functional>

namespace bw::platform {

enum class WindowChange { FocusGained, FocusLost, Minimized, Hidden, Restored, Shown, Close };

class WindowLifecycle {
 public:
  // Called on focus loss before the application hears of it (the input lets go of everything).
  explicit WindowLifecycle(std::function<void()> onFocusLost = {}) : onFocusLost_(std::move(onFocusLost)) {}

  void Apply(WindowChange change);
  bool focused() const { return focused_; }

 private:
  std::function<void()> onFocusLost_;
  bool focused_ = true;
};

}  // namespace bw::platform
