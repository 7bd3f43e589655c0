// The arc of flying items.
#pragma once

#include "engine/math/vector3.h"

namespace bw {

class EMath {
 public:
  // x and z linear at t clamped to [0, 1]; y linear plus 4 * height * t * (1 - t) with t unclamped.
  static engine::Vector3 Parabola(engine::Vector3 start, engine::Vector3 end, float height, float t);
};

}  // namespace bw
