// The parser on damaged table texts: the shipped tables cut short at many places, with
// garbage bytes written into them, read as the wrong table, and texts that are no tables at
// all. Nothing may crash, and everything logged must be one of the loader's own lines.
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/debug.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/language_mgr.h"
#include "refdata/ref_data_mgr.h"
#include "refdata/ref_data_test.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using engine::Debug;

// Every text the loader may log for a damaged table starts with one of these.
constexpr std::string_view kLoaderLines[] = {"LoadTable:<",
                                             "ParseTable fieldCnt null(fieldLine: ",
                                             "这是一个空行,表:",
                                             "ParseTable duplicate key",
                                             "表\"",
                                             "字段名"};

// Which of the loader's error lines a damaged table logs varies with the damage.
class BrokenTableTest : public test::RefDataTest {
 protected:
  void SetUp() override {
    for (std::string_view line : kLoaderLines) test::AllowErrors(line);
  }
};

std::string ReadAsset(const std::string& table) {
  std::ifstream in(std::filesystem::path(BW_ASSETS_DIR) / "refdata" / (table + ".txt"), std::ios::binary);
  EXPECT_TRUE(in) << table;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool IsLoaderLine(const engine::LogEntry& entry) {
  for (std::string_view prefix : kLoaderLines)
    if (std::string_view(entry.text).starts_with(prefix)) return true;
  return false;
}

// The text cut short at `count` evenly spread places, and `count` copies with a few bytes
// overwritten by bytes that matter to the format or are not text at all.
std::vector<std::string> Damaged(const std::string& text, int count, std::mt19937& random) {
  static constexpr char kGarbage[] = {'\0', '\t', '\n',   '\r',   ' ',    '{',
                                      '}',  '\\', '\x80', '\xC2', '\xE3', '\xFF'};
  std::vector<std::string> variants;
  for (int i = 1; i <= count; ++i) variants.push_back(text.substr(0, text.size() * i / (count + 1)));
  std::uniform_int_distribution<std::size_t> place(0, text.empty() ? 0 : text.size() - 1);
  std::uniform_int_distribution<std::size_t> garbage(0, std::size(kGarbage) - 1);
  for (int i = 0; i < count && !text.empty(); ++i) {
    std::string variant = text;
    for (int j = 0; j < 8; ++j) variant[place(random)] = kGarbage[garbage(random)];
    variants.push_back(std::move(variant));
  }
  return variants;
}

// Loads `text` as the table of `Row`; every line logged must be the loader's own.
template <typename Row>
void LoadChecked(std::string_view name, std::string_view text) {
  Debug::ClearEntries();
  const ParsedTable parsed = D2TableMgr::LoadTableByText(name, text, 2, 3);
  EXPECT_TRUE(D2TableMgr::LoadByTable<Row>(Row::cacheMap, parsed));
  for (const auto& entry : Row::cacheMap) ASSERT_NE(entry.row, nullptr);
  for (const engine::LogEntry& entry : Debug::Entries())
    ASSERT_TRUE(IsLoaderLine(entry)) << name << " as " << Row::kClassName << ": " << entry.text;
}

TEST_F(BrokenTableTest, DamagedTablesLoadWithTheLoadersOwnLogLines) {
  Debug::SetEchoToStderr(false);
  std::mt19937 random(20240611);
  RefTables::ForEach([&]<typename Row>() {
    for (const std::string& text : Damaged(ReadAsset(Row::TableName()), 24, random))
      LoadChecked<Row>(Row::TableName(), text);
  });
  // Whatever the damaged translations hold, showing and formatting them works.
  test::AllowErrors("Format: bad placeholder");
  for (int32_t language : {10, 15, 34, 14, 28}) {
    LanguageMgr::Instance().SetCurLang(language);
    for (const auto& entry : RefLanguage::cacheMap) {
      RefLanguage::GetValue(entry.key);
      RefLanguage::GetValueParam(entry.key, 1, "x", 2.5);
    }
  }
}

TEST_F(BrokenTableTest, EveryTableReadAsEveryOtherRowClass) {
  Debug::SetEchoToStderr(false);
  std::vector<std::string> tables;
  RefTables::ForEach([&]<typename Row>() { tables.push_back(Row::TableName()); });
  for (const std::string& table : tables) {
    const std::string text = ReadAsset(table);
    RefTables::ForEach([&]<typename Row>() { LoadChecked<Row>(table, text); });
  }
}

TEST_F(BrokenTableTest, TextsThatAreNotTablesAtAll) {
  const std::string_view texts[] = {"",
                                    "\n\n\n",
                                    "\t",
                                    "x",
                                    "\r\n\r\n\r\n",
                                    "a\n\t\t\t\n\t\n",
                                    std::string_view("a\nb\0c\n\0\t\0", 9),
                                    "a\nId\tId\tId\n\t\t\t\t\n\t\n",
                                    "a\nKey\tDE\n{\t}\n{0\t{0}{1}{\n\\\t\\n\\\n",
                                    "a\n\xFF\xFE\t\xC2\n\xE3\x80\t\x80\n",
                                    "a\nIndex\n\n\n-2147483649\n99999999999999999999\n1e400\n"};
  for (std::string_view text : texts) {
    RefTables::ForEach([&]<typename Row>() { LoadChecked<Row>("junk", text); });
  }
  // The "translations" of the text with braces are formats with bad placeholders.
  test::ExpectError("Format: bad placeholder");
  LanguageMgr::Instance().SetCurLang(15);
  for (const auto& entry : RefLanguage::cacheMap) RefLanguage::GetValueParam(entry.key, 7);
}

}  // namespace
}  // namespace bw
