// The first two stages of reading a reference table: the text is cut into rows of named
// cells, then every row is turned into a typed row object and stored under its key.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/debug.h"
#include "engine/text/format.h"
#include "engine/text/number_text.h"
#include "refdata/enum_names.h"
#include "refdata/ref_base.h"
#include "refdata/ref_table.h"

namespace bw {

// One row of the first stage: its key is the first cell exactly as written.
struct ParsedRow {
  std::string key;
  TableCells cells;
  // The first field a short row has no cell for (its cells read empty); empty for a full row.
  std::string firstMissing;
};

// Rows in file order.
using ParsedTable = std::vector<ParsedRow>;

// A text resource: its name (the file name without extension) and its content.
struct TextAsset {
  std::string_view name;
  std::string_view text;
};

class D2TableMgr {
 public:
  // Every table of the game has its field names on line 2 and its rows from line 3.
  static constexpr int kFieldLine = 2;
  static constexpr int kContentLine = 3;

  // A missing resource (null) gives an empty table.
  static ParsedTable LoadTable(const TextAsset* tableText, int fieldLine, int contentLine);
  static ParsedTable LoadTableByText(std::string_view tableName, std::string_view tableText, int fieldLine,
                                     int contentLine);

  // Types every parsed row into `_table`; rows are numbered from 3 in parsed order.
  template <typename Row>
  static bool LoadByTable(RefTable<typename Row::KeyType, Row>& _table, const ParsedTable& tableInfo) {
    int line = kContentLine;
    for (const ParsedRow& row : tableInfo) {
      if (!row.firstMissing.empty() && !Row::kRowsMayEndEarly)
        RefBase::LogRowError(Row::kClassName, line, row.firstMissing, {});
      LoadGenericLineBySelf<Row>(_table, row.cells, line++);
    }
    engine::Debug::Log(engine::Format("LoadTable:<{0}> end !!! cnt:{1}", Row::TableName(),
                                      static_cast<int32_t>(_table.size())));
    return true;
  }

  // Builds one typed row from its cells and stores it; a later row under the same key wins.
  template <typename Row>
  static void LoadGenericLineBySelf(RefTable<typename Row::KeyType, Row>& _table, const TableCells& _value,
                                    int _line) {
    auto row = std::make_unique<Row>();
    auto cell = _value.find(row->GetFirstKeyName());
    std::string_view keyText = cell == _value.end() ? std::string_view() : std::string_view(cell->second);
    typename Row::KeyType key = KeyFromCell<typename Row::KeyType>(keyText);
    row->LoadByLine(_value, _line);
    RefBase::ClearData();
    _table.Set(std::move(key), std::move(row));
  }

 private:
  template <typename Key>
  static Key KeyFromCell(std::string_view text) {
    if constexpr (std::is_same_v<Key, int32_t>) {
      int32_t key = 0;
      engine::TryParseInt32(text, key);
      return key;
    } else if constexpr (std::is_same_v<Key, std::string>) {
      return std::string(text);
    } else if constexpr (TableEnum<Key>) {
      return ParseEnumName<Key>(text).value_or(Key{});
    } else {
      return Key{};
    }
  }
};

}  // namespace bw
