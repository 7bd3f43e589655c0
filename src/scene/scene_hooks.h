// Calls from the factory scene into the windows built on top of it. The
// composition root installs them at start-up; with nothing installed a query
// answers its stated default, so the scene runs and is tested alone.
#pragma once

#include <cstdint>
#include <functional>

namespace bw {

struct SceneHooks {
  // How many windows are open (default 0): the camera ignores the player's fingers while three are.
  static inline std::function<int32_t()> openWindowCount;

  static int32_t OpenWindowCount() { return openWindowCount ? openWindowCount() : 0; }
  // Back to nothing installed, as before start-up.
  static void Clear() { openWindowCount = nullptr; }
};

}  // namespace bw
