/*
 * Reads the table files of a folder through the parser's two stages and keeps both results: typed
 * rows in the static cacheMaps, raw cells in LoadedTables. A file that cannot be read is reported
 * and passed over while the others still load, so later checks may meet empty tables.
 */
#include "loaded_tables.h"

#include <algorithm>
#include <optional>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/text/format.h"
#include "refdata/ref_data_mgr.h"

namespace bw::tables {

const ParsedTable& LoadedTables::Parsed(std::string_view table) const {
  // Static, so the returned reference outlives the call and callers can loop over an unknown table
  // without a test.
  static const ParsedTable kEmpty;
  auto it = parsed.find(table);
  return it == parsed.end() ? kEmpty : it->second;
}

LoadedTables LoadTables(const std::filesystem::path& dir, TableReport& report) {
  LoadedTables tables;
  RefTables::ForEach([&]<typename Row>() {
    const std::string name = Row::TableName();
    const std::filesystem::path file = dir / (name + ".txt");
    std::optional<std::string> text = engine::Resources::ReadFile(file);
    if (!text) {
      report.Error(name, "cannot read " + file.string());
      return;
    }
    // Emptying the log first makes the count below cover this table alone.
    engine::Debug::ClearEntries();
    const TextAsset asset{name, *text};
    ParsedTable parsed = D2TableMgr::LoadTable(&asset, D2TableMgr::kFieldLine, D2TableMgr::kContentLine);
    D2TableMgr::LoadByTable<Row>(Row::cacheMap, parsed);
    const std::vector<engine::LogEntry> entries = engine::Debug::Entries();
    auto logged = std::count_if(entries.begin(), entries.end(),
                                [](const engine::LogEntry& e) { return e.level == engine::LogLevel::Error; });
    if (logged > 0)
      report.Error(name, engine::Format("the parser logged {0} error line(s) (see above)",
                                        static_cast<int32_t>(logged)));
    // Moved only now, because the typed load above still reads these cells.
    tables.parsed.emplace(name, std::move(parsed));
  });
  // Has to follow the loop, which fills the floor rows.
  for (const auto& entry : RefFloor::cacheMap) tables.factories.insert(entry.row->Factory);
  return tables;
}

}  // namespace bw::tables
