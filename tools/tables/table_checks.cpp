/*
 * Text helpers for the table checks: one cuts a cell into list parts, the other collects the
 * placeholder numbers used to compare texts.
 */
#include "table_checks.h"

#include "engine/text/format.h"
#include "engine/text/number_text.h"

namespace bw::tables {

using engine::Format;

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // The last part is added before returning, so "a;b;" gives "a", "b" and an empty part.
    parts.push_back(TrimSpace(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::set<int32_t> Placeholders(std::string_view text) {
  std::set<int32_t> found;
  // Searching on from just past the opening brace gives the inner brace in "{{1}" its own try.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    int32_t index = 0;
    if (engine::TryParseInt32(text.substr(open + 1, close - open - 1), index)) found.insert(index);
  }
  return found;
}

}  // namespace bw::tables
