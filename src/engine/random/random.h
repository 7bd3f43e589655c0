// The one shared seeded random generator. Generator and distributions are our own
// (xoshiro256** seeded through splitmix64), so a seed gives the same draws on every platform.
#pragma once

#include <cstdint>

namespace bw::engine {

class Random {
 public:
  // Restarts the sequence; before the first call the generator runs as if seeded with 0.
  static void Seed(uint64_t seed);
  // Uniform in [min, max); min when max <= min.
  static int32_t Range(int32_t min, int32_t max);
  // Uniform in [min, max], both ends included; min when max < min.
  static int32_t RangeInclusive(int32_t min, int32_t max);
  // Uniform between min and max, both ends included (either order).
  static float Range(float min, float max);
  // Uniform in [0, 1], both ends included.
  static float Value();
};

}  // namespace bw::engine
