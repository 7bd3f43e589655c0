// Every reference table of one folder, loaded into the row classes' cacheMaps with the
// game's own parser; the first-stage cells are kept for the checks that need the text.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>

#include "refdata/d2_table_mgr.h"
#include "table_report.h"

namespace bw::tables {

struct LoadedTables {
  std::map<std::string, ParsedTable, std::less<>> parsed;
  // Factory ids as the floor table names them.
  std::set<int32_t> factories;

  const ParsedTable& Parsed(std::string_view table) const;
};

// A table file that cannot be read and every error line the parser logs are errors; the
// parser holds every number to its column's rule (refdata/value_rules.h).
LoadedTables LoadTables(const std::filesystem::path& dir, TableReport& report);

}  // namespace bw::tables
