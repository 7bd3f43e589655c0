// The window framework's enumerations.
#pragma once

#include <cstdint>

namespace bw {

// The layer a window is shown in (its panel under the UI root).
enum class WindowType : int32_t { Normal = 0, Modal = 1, Tips = 2, System = 3 };

// How a window appears and goes away.
enum class OpenAnimType : int32_t {
  None = 0,
  Position = 1,
  Scale = 2,
  Alpha = 3,
  ScaleAndAlpha = 4,
  Custom = 5
};

enum class UIMaskState : int32_t { None = 0, Use = 1 };

}  // namespace bw
