// JSON parsing for resource loaders: one line naming the file and the byte
// where the text went wrong, and a discarded value, never an exception.
// Loaders only: nlohmann/json is heavy to compile.
#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

namespace bw::engine {

// nlohmann/json parses any depth, but copying and walking a value recurse, so
// deeper text is refused before parsing; the game's own files nest about 20 deep.
constexpr std::size_t kMaxJsonDepth = 256;

// The parsed value, or a discarded one after logging "<source>: bad JSON ...".
nlohmann::json ParseJson(std::string_view text, std::string_view source);

// The parsed value, or a discarded one when the text is no JSON or nests deeper
// than kMaxJsonDepth; for readers that word their own error line.
nlohmann::json ParseJsonQuietly(std::string_view text);

// Fills out from an array of exactly count numbers; false leaves out partly written.
bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count);

}  // namespace bw::engine
