/*
 * Expands numbered placeholders in one left-to-right pass over the pattern, appending to a string
 * the caller owns. Argument texts are copied straight to the output and not scanned again, so
 * braces inside an argument stay as they are. After an error the scan goes on, except for an
 * unclosed brace, which ends it.
 */
#include "engine/text/format.h"

#include "engine/log/debug.h"

namespace bw::engine {

namespace {

void LogBadPlaceholder(std::string_view pattern, std::string_view placeholder) {
  Debug::LogError("Format: bad placeholder \"" + std::string(placeholder) + "\" in \"" +
                  std::string(pattern) + "\"");
}

// Reads the index of a placeholder "{digits}" starting at `open`; -1 when it is not one.
int64_t PlaceholderIndex(std::string_view pattern, std::size_t open, std::size_t close) {
  // Lets through one to nine digits, so the sum below cannot overflow. For "{12}" close - open is
  // 3, and the loop gives 1 * 10 + 2 = 12.
  if (close == open + 1 || close - open > 10) return -1;
  int64_t index = 0;
  for (std::size_t i = open + 1; i < close; ++i) {
    char c = pattern[i];
    if (c < '0' || c > '9') return -1;
    index = index * 10 + (c - '0');
  }
  return index;
}

}  // namespace

std::string FormatTexts(std::string_view pattern, std::span<const std::string> args) {
  std::string out;
  out.reserve(pattern.size());
  AppendFormatTexts(out, pattern, args);
  return out;
}

void AppendFormatTexts(std::string& out, std::string_view pattern, std::span<const std::string> args) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    char c = pattern[i];
    if (c == '}') {
      if (i + 1 < pattern.size() && pattern[i + 1] == '}') {
        out.push_back('}');
        i += 2;
        continue;
      }
      LogBadPlaceholder(pattern, "}");
      out.push_back('}');
      ++i;
      continue;
    }
    if (c != '{') {
      out.push_back(c);
      ++i;
      continue;
    }
    // Tested before the search for a closing brace, so "{{0}}" gives "{0}" and not argument 0.
    if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out.push_back('{');
      i += 2;
      continue;
    }
    std::size_t close = pattern.find('}', i + 1);
    if (close == std::string_view::npos) {
      LogBadPlaceholder(pattern, pattern.substr(i));
      out.append(pattern.substr(i));
      break;
    }
    std::string_view placeholder = pattern.substr(i, close - i + 1);
    int64_t index = PlaceholderIndex(pattern, i, close);
    if (index < 0 || index >= static_cast<int64_t>(args.size())) {
      LogBadPlaceholder(pattern, placeholder);
      out.append(placeholder);
    } else {
      out += args[static_cast<std::size_t>(index)];
    }
    i = close + 1;
  }
}

}  // namespace bw::engine
