// Calls from the reference data into what the game runs on. The executables
// install them at start-up; with nothing installed a query answers its stated
// default, so games booted inside tests do not depend on the machine.
#pragma once

#include <cstdint>
#include <functional>

namespace bw {

struct RefDataHooks {
  // The device language as the platform numbers it, read on a first run (default English, 10).
  static inline std::function<int32_t()> deviceLanguage;
  // Back to nothing installed, as before start-up.
  static void Clear() { deviceLanguage = nullptr; }
};

}  // namespace bw
