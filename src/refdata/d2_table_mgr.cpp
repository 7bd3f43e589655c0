/*
 * Cuts a table's text into rows of named cells. LoadTableByText walks the lines once, takes the
 * field names from one numbered line and pairs them by position with the cells of later lines.
 * Faulty rows are logged and skipped, so one bad line does not lose the table.
 */
#include "refdata/d2_table_mgr.h"

#include <unordered_set>

namespace bw {

namespace {

// Empty cells are kept, so positions still match the fields: "a\t\tb" gives "a", "" and "b". The
// views point into the line's text and must not outlive it.
std::vector<std::string_view> SplitTabs(std::string_view line) {
  std::vector<std::string_view> cells;
  std::size_t start = 0;
  while (true) {
    std::size_t end = line.find('\t', start);
    if (end == std::string_view::npos) {
      cells.push_back(line.substr(start));
      return cells;
    }
    cells.push_back(line.substr(start, end - start));
    start = end + 1;
  }
}

}  // namespace

ParsedTable D2TableMgr::LoadTable(const TextAsset* tableText, int fieldLine, int contentLine) {
  if (!tableText) return {};
  return LoadTableByText(tableText->name, tableText->text, fieldLine, contentLine);
}

ParsedTable D2TableMgr::LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                        int contentLine) {
  ParsedTable table;
  std::unordered_set<std::string> keys;
  std::vector<std::string> fields;
  bool hasFields = false;
  int number = 0;
  std::size_t start = 0;
  while (start < tableText.size()) {
    std::size_t end = tableText.find('\n', start);
    if (end == std::string_view::npos) end = tableText.size();
    std::string_view line = tableText.substr(start, end - start);
    start = end + 1;
    // Empty pieces (two line feeds in a row, a final line feed) take no number.
    if (line.empty()) continue;
    ++number;
    // Tested after counting: a line of only blanks keeps its number, unlike an empty one.
    if (TrimSpace(line).empty()) continue;
    if (number == fieldLine) {
      fields.clear();
      for (std::string_view name : SplitTabs(line)) fields.emplace_back(TrimSpace(name));
      hasFields = true;
      continue;
    }
    if (number < contentLine) continue;
    if (!hasFields) {
      engine::Debug::LogError(
          engine::Format("ParseTable fieldCnt null(fieldLine: {0}), name: {1}", fieldLine, tableName));
      // No row can have been stored without field names, so this table is empty.
      return table;
    }
    std::vector<std::string_view> cells = SplitTabs(line);
    // A line without tabs is a full row only when the table has a single field.
    if (cells.size() == 1 && fields.size() >= 2) {
      engine::Debug::LogError(engine::Format("这是一个空行,表:{0} , 行:{1}", tableName, number));
      continue;
    }
    ParsedRow row{std::string(cells.front()), {}, {}};
    for (std::size_t i = 0; i < fields.size(); ++i)
      row.cells[fields[i]] = i < cells.size() ? std::string(TrimSpace(cells[i])) : std::string();
    // With five fields and three cells this is fields[3], the fourth name.
    if (cells.size() < fields.size()) row.firstMissing = fields[cells.size()];
    // Keys are compared untrimmed, so "7" and "7 " count as different here.
    if (!keys.insert(row.key).second) {
      engine::Debug::LogError(engine::Format(
          "ParseTable duplicate key, the later row is dropped, table: {0}, key: {1}, line: {2}", tableName,
          row.key, number));
      continue;
    }
    table.push_back(std::move(row));
  }
  return table;
}

}  // namespace bw
