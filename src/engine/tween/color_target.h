// Anything with a colour a tween or an animation clip can drive: renderers, UI
// images and texts, canvas groups (which use the alpha only).
#pragma once

#include "engine/math/color.h"

namespace bw::engine {

class IColorTarget {
 public:
  virtual Color GetColor() const = 0;
  virtual void SetColor(Color color) = 0;

 protected:
  ~IColorTarget() = default;
};

}  // namespace bw::engine
