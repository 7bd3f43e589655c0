// UTF-8 decoding for text layout. Malformed input never stops a text: each bad
// byte reads as U+FFFD and decoding goes on with the next byte.
#pragma once

#include <cstddef>
#include <string_view>

namespace bw::engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The code point starting at pos; pos moves past it. pos must be < text.size().
char32_t NextCodepoint(std::string_view text, std::size_t& pos);

}  // namespace bw::engine
