// What a session starts from, as its recording's header holds it: enough to
// start the same game again elsewhere, headless.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/prefs/pref_store.h"

namespace bw::app {

struct SessionStart {
  uint64_t seed = 0;
  int32_t width = 0, height = 0;  // the logical screen
  bool headless = false;          // the ad simulator's pace follows the kind of run
  bool adsOff = false;
  int64_t clockMicros = 0;
  std::string localeTag;
  std::vector<std::pair<std::string, engine::PrefValue>> store;  // every key, in key order

  // The running game's, now (just before the game starts).
  static SessionStart Now(uint64_t seed, bool headless, bool adsOff);
  std::string Encode() const;
  // False when the bytes are not a whole header.
  bool Decode(std::string_view bytes);
};

}  // namespace bw::app
