#include "table_checks.h"

#include "engine/text/format.h"
#include "engine/text/number_text.h"

namespace bw::tables {

std::set<int32_t> Placeholders(std::string_view text) {
  std::set<int32_t> found;
  for (std::size_t open = text.find('{'); open != std::string_view::npos; open = text.find('{', open + 1)) {
    std::size_t close = text.find('}', open);
    if (close == std::string_view::npos) break;
    int32_t index = 0;
    if (engine::TryParseInt32(text.substr(open + 1, close - open - 1), index)) found.insert(index);
  }
  return found;
}

void CheckWholeNumbers(const LoadedTables& tables, std::string_view table, std::string_view field,
                       TableReport& report) {
  for (const ParsedRow& row : tables.Parsed(table)) {
    auto cell = row.cells.find(field);
    int32_t value = 0;
    if (cell != row.cells.end() && !engine::TryParseInt32(cell->second, value))
      report.Error(table, engine::Format("row {0}: {1} \"{2}\" is not a whole number and reads as 0", row.key,
                                         field, cell->second));
  }
}

}  // namespace bw::tables
