// A checksum of a store's values, committed beside them: a save whose values
// no longer match it was changed by something other than the game (a bad
// sector, a flipped bit) and is not trusted.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/prefs/pref_store.h"

namespace bw::engine {

class PrefChecksum {
 public:
  // Keys must come in one fixed order (the store's sorted order), each once.
  void Add(std::string_view key, const PrefValue& value);
  int64_t value() const { return static_cast<int64_t>(hash_); }

 private:
  void Mix(const void* bytes, size_t size);
  uint64_t hash_ = 14695981039346656037ull;  // FNV-1a, 64 bits
};

}  // namespace bw::engine
