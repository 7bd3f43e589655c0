// Composite format texts with C#-style placeholders: Format("{0}_{1}", "Gold", 3) gives "Gold_3".
// "{{" and "}}" stand for braces. A bad placeholder (index out of range, unclosed or stray
// brace, anything but digits inside) logs an error and stays in the text as written.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/text/number_text.h"

namespace bw::engine {

// Fills the placeholders of `pattern` with already written argument texts.
std::string FormatTexts(std::string_view pattern, std::span<const std::string> args);
// The same, appended to `out` (a buffer kept for reuse).
void AppendFormatTexts(std::string& out, std::string_view pattern, std::span<const std::string> args);

namespace format_detail {

inline std::string ArgText(std::string_view text) { return std::string(text); }
inline std::string ArgText(const char* text) { return text ? std::string(text) : std::string(); }
inline std::string ArgText(int32_t value) { return ToText(value); }
inline std::string ArgText(int64_t value) { return ToText(value); }
inline std::string ArgText(float value) { return ToText(value); }
inline std::string ArgText(double value) { return ToText(value); }
inline std::string ArgText(bool value) { return value ? "True" : "False"; }
// A char would print as its code, and any other pointer would print as a bool.
std::string ArgText(char) = delete;
std::string ArgText(const volatile void*) = delete;

}  // namespace format_detail

template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{format_detail::ArgText(args)...};
  return FormatTexts(pattern, texts);
}

}  // namespace bw::engine
