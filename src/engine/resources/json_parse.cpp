/*
 * Parses JSON text into values without throwing, and copies fixed-length number arrays into
 * floats. Both parse functions first scan the raw text for nesting depth and return a discarded
 * value when it goes over the limit, so the library never sees such text. ParseJson logs the
 * reason under the source name, while ParseJsonQuietly leaves reporting to its caller. Valid text
 * is parsed once; a syntax error in ParseJson costs a second pass to recover the message.
 */
#include "engine/resources/json_parse.h"

#include <string>

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

// Only reached for text that failed to parse: replays it to learn where and why.
struct ErrorFinder : nlohmann::json_sax<nlohmann::json> {
  std::string message;

  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& ex) override {
    message = ex.what();
    return false;
  }
};

// True when arrays and objects outside strings nest deeper than the limit.
bool NestsDeeperThan(std::string_view text, std::size_t limit) {
  std::size_t depth = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      // The new level is counted before the comparison: with a limit of 256, the 256th open
      // bracket passes and the 257th returns true at once.
      if (++depth > limit) return true;
    } else if ((c == ']' || c == '}') && depth > 0) {
      // Guarded by depth > 0 because the count is unsigned and would wrap on a stray closer; the
      // parser rejects that text later.
      --depth;
    }
  }
  return false;
}

}  // namespace

nlohmann::json ParseJson(std::string_view text, std::string_view source) {
  if (NestsDeeperThan(text, kMaxJsonDepth)) {
    Debug::LogError(std::string(source) + ": bad JSON: nested deeper than " + std::to_string(kMaxJsonDepth) +
                    " levels");
    return nlohmann::json::value_t::discarded;
  }
  nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (value.is_discarded()) {
    ErrorFinder finder;
    nlohmann::json::sax_parse(text, &finder);
    Debug::LogError(std::string(source) + ": bad JSON: " + finder.message);
  }
  return value;
}

nlohmann::json ParseJsonQuietly(std::string_view text) {
  if (NestsDeeperThan(text, kMaxJsonDepth)) return nlohmann::json::value_t::discarded;
  return nlohmann::json::parse(text, nullptr, false);
}

bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (std::size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    // Integers are accepted too: 3 becomes 3.0f.
    out[i] = value[i].get<float>();
  }
  return true;
}

}  // namespace bw::engine
