#include "engine/prefs/pref_checksum.h"

#include <bit>
#include <cmath>
#include <limits>

namespace bw::engine {

void PrefChecksum::Mix(const void* bytes, size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (size_t i = 0; i < size; ++i) {
    hash_ ^= p[i];
    hash_ *= 1099511628211ull;
  }
}

void PrefChecksum::Add(std::string_view key, const PrefValue& value) {
  // Lengths keep "ab"+"c" apart from "a"+"bc"; the kind keeps 1 apart from 1.0f.
  uint64_t size = key.size();
  Mix(&size, sizeof size);
  Mix(key.data(), key.size());
  auto kind = static_cast<uint8_t>(value.index());
  Mix(&kind, sizeof kind);
  if (const int32_t* i = std::get_if<int32_t>(&value)) {
    Mix(i, sizeof *i);
  } else if (const float* f = std::get_if<float>(&value)) {
    // SQLite keeps no NaN payload (every NaN reads back as the same one), nor perhaps the sign of a zero.
    float canonical = std::isnan(*f) ? std::numeric_limits<float>::quiet_NaN() : *f == 0.0f ? 0.0f : *f;
    uint32_t bits = std::bit_cast<uint32_t>(canonical);
    Mix(&bits, sizeof bits);
  } else {
    const std::string& text = std::get<std::string>(value);
    size = text.size();
    Mix(&size, sizeof size);
    Mix(text.data(), text.size());
  }
}

}  // namespace bw::engine
