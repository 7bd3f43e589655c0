/*
 * Converts a hex colour string to float channels, two digits at a time.
 */
#include "engine/math/color.h"

namespace bw::engine {

bool Color::TryParseHex(std::string_view text, Color& out) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return false;
  // Alpha starts at 1, so six digits give an opaque colour: "#FF8000" becomes 1, about 0.502, 0,
  // 1.
  float channels[4] = {1, 1, 1, 1};
  for (size_t i = 0; i < text.size() / 2; ++i) {
    int value = 0;
    for (size_t k = 0; k < 2; ++k) {
      char c = text[i * 2 + k];
      int digit = c >= '0' && c <= '9'   ? c - '0'
                  : c >= 'a' && c <= 'f' ? c - 'a' + 10
                  : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                         : -1;
      if (digit < 0) return false;
      value = value * 16 + digit;
    }
    channels[i] = static_cast<float>(value) / 255.0f;
  }
  // Written only after every digit has parsed, so a failure midway leaves out untouched.
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace bw::engine
