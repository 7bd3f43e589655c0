#include "engine/random/random.h"

#include <algorithm>

namespace bw::engine {

namespace {

struct Generator {
  uint64_t s[4];
};

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}

Generator Seeded(uint64_t seed) {
  Generator g;
  for (uint64_t& word : g.s) word = SplitMix64(seed);
  return g;
}

Generator& Shared() {
  static Generator generator = Seeded(0);
  return generator;
}

uint64_t Rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

uint64_t Next() {
  uint64_t* s = Shared().s;
  uint64_t result = Rotl(s[1] * 5, 7) * 9;
  uint64_t t = s[1] << 17;
  s[2] ^= s[0];
  s[3] ^= s[1];
  s[1] ^= s[2];
  s[0] ^= s[3];
  s[2] ^= t;
  s[3] = Rotl(s[3], 45);
  return result;
}

// Uniform in [0, span) without modulo bias: draws below 2^64 mod span are thrown back.
uint64_t Below(uint64_t span) {
  uint64_t threshold = (0 - span) % span;
  uint64_t r = Next();
  while (r < threshold) r = Next();
  return r % span;
}

int32_t Offset(int32_t min, uint64_t span) {
  return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(Below(span)));
}

}  // namespace

void Random::Seed(uint64_t seed) { Shared() = Seeded(seed); }

int32_t Random::Range(int32_t min, int32_t max) {
  if (max <= min) return min;
  return Offset(min, static_cast<uint64_t>(int64_t{max} - min));
}

int32_t Random::RangeInclusive(int32_t min, int32_t max) {
  if (max < min) return min;
  return Offset(min, static_cast<uint64_t>(int64_t{max} - min) + 1);
}

float Random::Range(float min, float max) {
  float value = min + (max - min) * Value();
  // Rounding of the sum may step just past an end.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
  // 24 random bits spread over [0, 1] so that both 0 and 1 can come out.
  constexpr double Steps = 16777215.0;
  return static_cast<float>(static_cast<double>(Next() >> 40) / Steps);
}

}  // namespace bw::engine
