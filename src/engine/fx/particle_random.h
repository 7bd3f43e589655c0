// A particle system's own random sequence, so effects never disturb the game's
// seeded draws and a system replays the same way for the same seed.
#pragma once

#include <cstdint>

namespace bw::engine {

class ParticleRandom {
 public:
  explicit ParticleRandom(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed) { state_ = seed ? seed : 0x9E3779B9u; }
  // Uniform in [0, 1).
  float Value() {
    // xorshift32: tiny, and its quality is far beyond what sparks need.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_ >> 8) * (1.0f / 16777216.0f);
  }
  float Range(float min, float max) { return min + (max - min) * Value(); }

 private:
  uint32_t state_ = 1;
};

}  // namespace bw::engine
