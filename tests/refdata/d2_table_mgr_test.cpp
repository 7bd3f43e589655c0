#include "refdata/d2_table_mgr.h"

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "refdata/ref_data_test.h"
#include "refdata/ref_map.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using LoadTableByTextTest = test::RefDataTest;
using LoadTableTest = test::RefDataTest;

using engine::Debug;
using engine::LogLevel;

ParsedTable Parse(std::string_view text, int fieldLine = 2, int contentLine = 3) {
  return D2TableMgr::LoadTableByText("test", text, fieldLine, contentLine);
}

std::vector<std::string> Keys(const ParsedTable& table) {
  std::vector<std::string> keys;
  for (const ParsedRow& row : table) keys.push_back(row.key);
  return keys;
}

TEST_F(LoadTableByTextTest, LineEndsAndBlankLinesDoNotChangeTheRows) {
  struct Case {
    const char* name;
    std::string_view text;
  };
  const Case cases[] = {
      {"line feeds", "about\nId\tName\n1\tone\n2\ttwo"},
      {"final line feed", "about\nId\tName\n1\tone\n2\ttwo\n"},
      {"carriage returns", "about\r\nId\tName\r\n1\tone\r\n2\ttwo\r\n"},
      {"empty lines take no number", "\nabout\n\nId\tName\n\n\n1\tone\n2\ttwo\n\n"},
      {"blank rows are skipped", "about\nId\tName\n1\tone\n \t \n\r\n2\ttwo\n"},
      {"cells and names are trimmed", "about\n Id \t Name\r\n1\t one \n2\ttwo \r\n"},
      {"Unicode spaces are trimmed",
       "about\nId\tName\xC2\xA0\n1\t\xE3\x80\x80one\xE2\x80\x89\n\xC2\xA0\n2\ttwo\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears the previous case's entries, so that the check at the end covers this text alone:
    // blank rows are skipped without a log line.
    Debug::ClearEntries();
    ParsedTable table = Parse(c.text);
    ASSERT_EQ(Keys(table), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(table[0].cells, (TableCells{{"Id", "1"}, {"Name", "one"}}));
    EXPECT_EQ(table[1].cells, (TableCells{{"Id", "2"}, {"Name", "two"}}));
    EXPECT_TRUE(Debug::Entries().empty());
  }
}

TEST_F(LoadTableByTextTest, RowsBeforeTheFieldLineStopTheTable) {
  // A blank second line still takes a number, so the field names land on a row line.
  ParsedTable shifted = Parse("about\n  \nId\tName\n1\tone\n");
  EXPECT_TRUE(shifted.empty());
  test::ExpectError("ParseTable fieldCnt null(fieldLine: 2), name: test");

  Debug::ClearEntries();
  ParsedTable late = Parse("about\n1\tone\nId\tName\n2\ttwo\n", 3, 2);
  EXPECT_TRUE(late.empty());
  test::ExpectError("ParseTable fieldCnt null(fieldLine: 3), name: test");
}

TEST_F(LoadTableByTextTest, ASingleCellIsARowOnlyInASingleColumnTable) {
  ParsedTable twoColumns = Parse("about\nId\tName\n1\tone\n5\n2\ttwo\n");
  EXPECT_EQ(Keys(twoColumns), (std::vector<std::string>{"1", "2"}));
  test::ExpectError("这是一个空行,表:test , 行:4");

  Debug::ClearEntries();
  ParsedTable oneColumn = Parse("about\nId\n5\n");
  EXPECT_EQ(Keys(oneColumn), (std::vector<std::string>{"5"}));
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(LoadTableByTextTest, CellsFollowTheFieldNames) {
  ParsedTable table = Parse("about\nId\tName\tId\n1\n2\tx\t3\textra\n");
  ASSERT_EQ(table.size(), 1u);
  test::ExpectError("这是一个空行,表:test , 行:3");
  // A name given twice keeps the later cell; a short row would get empty cells.
  EXPECT_EQ(table[0].cells, (TableCells{{"Id", "3"}, {"Name", "x"}}));

  ParsedTable shortRow = Parse("about\nId\tName\tIcon\n1\tone\n");
  ASSERT_EQ(shortRow.size(), 1u);
  EXPECT_EQ(shortRow[0].cells, (TableCells{{"Id", "1"}, {"Name", "one"}, {"Icon", ""}}));
}

TEST_F(LoadTableByTextTest, ADuplicateFirstCellDropsTheLaterRow) {
  ParsedTable table = Parse("about\nId\tName\n1\tfirst\n2\ttwo\n1\tsecond\n");
  ASSERT_EQ(Keys(table), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(table[0].cells.at("Name"), "first");
  std::vector<engine::LogEntry> entries = Debug::Entries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].level, LogLevel::Error);
  test::ExpectError("ParseTable duplicate key, the later row is dropped, table: test, key: 1, line: 5");
}

TEST_F(LoadTableByTextTest, TheFirstStageKeyIsTheCellAsWrittenTheTypedKeyIsTrimmed) {
  ParsedTable table = Parse("about\nIndex\tMapName\n 7\tFactory_7\n");
  // The leading space stays in the text key, so " 7" and "7" would be different keys here; the
  // typed key below is the number 7.
  ASSERT_EQ(Keys(table), (std::vector<std::string>{" 7"}));
  D2TableMgr::LoadByTable<RefMap>(RefMap::cacheMap, table);
  ASSERT_NE(RefMap::cacheMap.Find(7), nullptr);
  EXPECT_EQ(RefMap::cacheMap.Find(7)->MapName, "Factory_7");
}

TEST_F(LoadTableTest, AMissingResourceIsAnEmptyTable) {
  // A null asset gives an empty table, so a caller need not check before loading.
  EXPECT_TRUE(D2TableMgr::LoadTable(nullptr, 2, 3).empty());
  const TextAsset asset{"maps", "about\nIndex\tMapName\n1\tFactory_1_1\n"};
  ParsedTable table = D2TableMgr::LoadTable(&asset, 2, 3);
  EXPECT_EQ(Keys(table), (std::vector<std::string>{"1"}));
}

}  // namespace
}  // namespace bw
