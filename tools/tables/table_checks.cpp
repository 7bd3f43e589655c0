/*
 * Splits lists, collects placeholder numbers and tests number cells in their raw text. The number
 * checks use that text because a typed value no longer shows what was written: a cell that is not
 * a whole number reads as 0.
 */
#include "table_checks.h"

#include <algorithm>
#include <cmath>

#include "engine/text/format.h"
#include "engine/text/number_text.h"

namespace bw::tables {

using engine::Format;

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(separator, start);
    // The parts are views into text, which must outlive them. "A; B;" gives "A", "B" and an empty
    // last part.
    parts.push_back(TrimSpace(text.substr(start, end == std::string_view::npos ? end : end - start)));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

std::set<int32_t> Placeholders(std::string_view text) {
  std::set<int32_t> found;
  // Searching on from just after the '{', not after its '}', also finds the 0 in "{{0}}". A word
  // in braces, as in "{name}", adds nothing.
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    int32_t index = 0;
    if (engine::TryParseInt32(text.substr(open + 1, close - open - 1), index)) found.insert(index);
  }
  return found;
}

void CheckFiniteNumbers(const LoadedTables& tables, TableReport& report) {
  for (const auto& [table, rows] : tables.parsed)
    for (const ParsedRow& row : rows)
      for (const auto& [field, text] : row.cells) {
        float value = 0;
        // Digits tell a number from a word such as "Infinity" in a text column.
        const bool numeric =
            std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        // A float ends near 3.4e38, so "1e40" becomes infinity.
        if (numeric && engine::TryParseFloat(text, value) && !std::isfinite(value))
          report.Error(table, Format("row {0}: {1} \"{2}\" is too large a number", row.key, field, text));
      }
}

void CheckWholeNumbers(const LoadedTables& tables, std::string_view table, std::string_view field,
                       TableReport& report) {
  for (const ParsedRow& row : tables.Parsed(table)) {
    auto cell = row.cells.find(field);
    int32_t value = 0;
    // A row without the field passes; a cell of "2.5" is reported.
    if (cell != row.cells.end() && !engine::TryParseInt32(cell->second, value))
      report.Error(table, Format("row {0}: {1} \"{2}\" is not a whole number and reads as 0", row.key, field,
                                 cell->second));
  }
}

}  // namespace bw::tables
