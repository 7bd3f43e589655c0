/*
 * Checks how table cells turn into typed values and which errors bad cells log. RefBaseTest works
 * through a probe row: Read gives it a cell map, the test calls a getter, and Errors() returns
 * what that getter logged, to be compared with the lines passed through Logged(). The last two
 * tests call the static ParseValue and GetList directly, without a row, so their errors name no
 * table or line. A bad cell does not stop the reading: it gives a default or is left out of a
 * list, and the log tells of it.
 */
#include "refdata/ref_base.h"

#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "refdata/boost_type.h"
#include "refdata/ref_data_test.h"
#include "refdata/ref_row.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using RefBaseGetListTest = test::RefDataTest;
using RefBaseParseValueTest = test::RefDataTest;

using engine::Debug;
using engine::LogLevel;

// A row whose getters the tests call one at a time on a cell map.
class RefProbe : public RefRow<RefProbe> {
 public:
  // The row error quotes this name, so the expected texts below contain it.
  static constexpr std::string_view kClassName = "RefProbe";
  using RefBase::GetBool;
  using RefBase::GetEnum;
  using RefBase::GetFloat;
  using RefBase::GetInt;
  using RefBase::GetList;
  using RefBase::GetString;
};

class RefBaseTest : public test::RefDataTest {
 protected:
  // The probe reading `cells` as the row on line 3.
  RefProbe& Read(TableCells cells) {
    // Held in the fixture, so the map is still there when the test calls getters after Read has
    // returned.
    cells_ = std::move(cells);
    probe_.LoadByLine(cells_, 3);
    // Drops whatever loading the row logged, so Errors() holds only what the getters log. Each
    // Read therefore also forgets the errors of the one before.
    Debug::ClearEntries();
    return probe_;
  }
  void TearDown() override {
    RefBase::ClearData();
    RefDataTest::TearDown();
  }

  // Keeps the order and the repeats of the log, so comparing with it also checks how often an
  // error was logged.
  static std::vector<std::string> Errors() {
    std::vector<std::string> errors;
    for (const engine::LogEntry& e : Debug::Entries())
      if (e.level == LogLevel::Error) errors.push_back(e.text);
    return errors;
  }
  // Declares the error lines a read must log, and gives them back to compare with Errors().
  static std::vector<std::string> Logged(std::vector<std::string> lines) {
    for (const std::string& line : lines) test::ExpectError(line);
    return lines;
  }

 private:
  TableCells cells_;
  RefProbe probe_;
};

TEST_F(RefBaseTest, NumbersThatDoNotParseReadZeroWithTheRowError) {
  struct Case {
    const char* cell;
    int32_t asInt;
    float asFloat;
    bool intLogged;
    bool floatLogged;
  };
  // An empty cell is a silent zero, not an error. "2e3" is 2000 as a float but no whole number,
  // and "1e40" is too large for a float, so it reads as zero with an error.
  const Case cases[] = {
      {"12", 12, 12.0f, false, false}, {"-3", -3, -3.0f, false, false}, {"1.5", 0, 1.5f, true, false},
      {"abc", 0, 0.0f, true, true},    {"", 0, 0.0f, false, false},     {"2e3", 0, 2000.0f, true, false},
      {"1e40", 0, 0.0f, true, true},
  };
  const std::string rowError = "表\"RefProbe\"：第3行第Value列数据填写错误: ";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    RefProbe& probe = Read({{"Value", c.cell}});
    EXPECT_EQ(probe.GetInt("Value"), c.asInt);
    EXPECT_EQ(probe.GetFloat("Value"), c.asFloat);
    std::vector<std::string> expected;
    // Both getters log the same text, so "abc" must give the line twice.
    if (c.intLogged) expected.push_back(rowError + c.cell);
    if (c.floatLogged) expected.push_back(rowError + c.cell);
    EXPECT_EQ(Errors(), Logged(expected));
  }
}

TEST_F(RefBaseTest, AMissingFieldLogsTheRowErrorAndGivesTheDefault) {
  RefProbe& probe = Read({{"Other", "1"}});
  // Nothing follows the colon, since there is no cell to quote.
  const std::string rowError = "表\"RefProbe\"：第3行第Count列数据填写错误: ";
  EXPECT_EQ(probe.GetInt("Count"), 0);
  EXPECT_EQ(probe.GetFloat("Count"), 0.0f);
  EXPECT_EQ(probe.GetString("Count"), "");
  EXPECT_FALSE(probe.GetBool("Count"));
  EXPECT_TRUE(probe.GetList<int32_t>("Count").empty());
  // Five getters were called, and each logs the row error once.
  EXPECT_EQ(Errors(), Logged(std::vector<std::string>(5, rowError)));

  Debug::ClearEntries();
  // An enum getter logs two lines for a missing field: the row error, and its own line with no
  // value in it. The default is Boost_x2.
  EXPECT_EQ(probe.GetEnum<BoostType>("Count"), BoostType::Boost_x2);
  EXPECT_EQ(Errors(), Logged({rowError, "字段名Count:填写错误 BoostType枚举不存在这个值, 将返回一个默认值"}));
}

TEST_F(RefBaseTest, BoolsAreTrueOrFalseInAnyCase) {
  struct Case {
    const char* cell;
    bool value;
    bool logged;
  };
  // Only the two words count, so "1" is not true: it reads false with an error, while an empty
  // cell reads false silently.
  const Case cases[] = {{"true", true, false}, {"TRUE", true, false}, {"False", false, false},
                        {"", false, false},    {"yes", false, true},  {"1", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    RefProbe& probe = Read({{"Flag", c.cell}});
    EXPECT_EQ(probe.GetBool("Flag"), c.value);
    std::vector<std::string> expected;
    if (c.logged) expected.push_back("表\"RefProbe\"：第3行第Flag列数据填写错误: " + std::string(c.cell));
    EXPECT_EQ(Errors(), Logged(expected));
  }
}

TEST_F(RefBaseTest, EnumsMatchWholeNamesInAnyCase) {
  struct Case {
    const char* cell;
    BoostType value;
    bool logged;
  };
  // A number picks the enumerator with that value, so "3" is Boost_x10, and "99" fails because no
  // enumerator has it. Parts of a name do not match: "x10" lacks the start and "Boost_x1" the end
  // of Boost_x10.
  const Case cases[] = {
      {"Boost_x10", BoostType::Boost_x10, false},
      {"boost_x10", BoostType::Boost_x10, false},
      {"BOOST_X1000", BoostType::Boost_x1000, false},
      {"boost_x2", BoostType::Boost_x2, false},
      {"3", BoostType::Boost_x10, false},
      {"", BoostType::Boost_x2, false},
      {"x2", BoostType::Boost_x2, true},
      {"x10", BoostType::Boost_x2, true},
      {"Boost_x1", BoostType::Boost_x2, true},
      {"99", BoostType::Boost_x2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    RefProbe& probe = Read({{"Kind", c.cell}});
    EXPECT_EQ(probe.GetEnum<BoostType>("Kind"), c.value);
    std::vector<std::string> expected;
    // For a cell that is present but wrong, only the enum's own line is logged, without the row
    // error.
    if (c.logged)
      expected.push_back("字段名Kind:填写错误 BoostType枚举不存在" + std::string(c.cell) +
                         "这个值, 将返回一个默认值");
    EXPECT_EQ(Errors(), Logged(expected));
  }
  EXPECT_EQ(EnumName(BoostType::Boost_x500), "Boost_x500");
}

TEST_F(RefBaseTest, ListCellsSplitAtSemicolons) {
  EXPECT_EQ(Read({{"List", "1;2;3"}}).GetList<int32_t>("List"), (std::vector<int32_t>{1, 2, 3}));
  // The empty piece between two semicolons reads as 0 and keeps its place, so the later items do
  // not move up.
  EXPECT_EQ(Read({{"List", "1;;3"}}).GetList<int32_t>("List"), (std::vector<int32_t>{1, 0, 3}));
  EXPECT_TRUE(Read({{"List", ""}}).GetList<int32_t>("List").empty());
  EXPECT_TRUE(Errors().empty());

  // Pieces are trimmed before the names are matched, hence the space after the semicolon does no
  // harm.
  EXPECT_EQ(Read({{"List", "Boost_x5; boost_x4"}}).GetList<BoostType>("List"),
            (std::vector<BoostType>{BoostType::Boost_x5, BoostType::Boost_x4}));
  // A piece that does not parse is left out, unlike an empty one, so the list gets shorter:
  // "1;x;3" gives two items. The log first names the piece, then the row with the whole cell.
  EXPECT_EQ(Read({{"List", "1;x;3"}}).GetList<int32_t>("List"), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(
      Errors(),
      Logged({"ParseValue type:System.Int32, value:x, failed: Input string was not in a correct format.",
              "表\"RefProbe\"：第3行第List列数据填写错误: 1;x;3"}));
}

TEST_F(RefBaseParseValueTest, ConvertsTrimmedTextByType) {
  EXPECT_EQ(RefBase::ParseValue<std::string>(" a b "), "a b");
  EXPECT_EQ(RefBase::ParseValue<std::string>(""), "");
  // Empty text is a value, zero, and not a failure; a failure gives back an optional without a
  // value.
  EXPECT_EQ(RefBase::ParseValue<int32_t>(""), 0);
  EXPECT_EQ(RefBase::ParseValue<int32_t>(" 42 "), 42);
  EXPECT_EQ(RefBase::ParseValue<float>("0"), 0.0f);
  EXPECT_EQ(RefBase::ParseValue<float>("2.25"), 2.25f);
  // Above 2147483647, so it would not fit the 32-bit type.
  EXPECT_EQ(RefBase::ParseValue<int64_t>("9000000000"), int64_t{9000000000});
  EXPECT_EQ(RefBase::ParseValue<bool>("True"), true);
  EXPECT_EQ(RefBase::ParseValue<BoostType>("boost_x20"), BoostType::Boost_x20);
  EXPECT_TRUE(Debug::Entries().empty());

  struct Failure {
    bool parsed;
    const char* log;
  };
  // The five parses run while this array is built, which is why it stands after the check for an
  // empty log. The loop only looks at their results and errors.
  const Failure failures[] = {
      {RefBase::ParseValue<int32_t>("1.5").has_value(),
       "ParseValue type:System.Int32, value:1.5, failed: Input string was not in a correct format."},
      {RefBase::ParseValue<float>("abc").has_value(),
       "ParseValue type:System.Single, value:abc, failed: Input string was not in a correct format."},
      {RefBase::ParseValue<int64_t>("1e3").has_value(),
       "ParseValue type:System.Int64, value:1e3, failed: Input string was not in a correct format."},
      {RefBase::ParseValue<bool>("yes").has_value(),
       "ParseValue type:System.Boolean, value:yes, failed: String 'yes' was not recognized as a valid "
       "Boolean."},
      {RefBase::ParseValue<BoostType>("x2").has_value(),
       "ParseValue type:BoostType, value:x2, failed: Requested value 'x2' was not found."},
  };
  for (const Failure& f : failures) {
    EXPECT_FALSE(f.parsed) << f.log;
    test::ExpectError(f.log);
  }
}

TEST_F(RefBaseGetListTest, SplitsAGivenTextAtItsSeparator) {
  EXPECT_EQ(RefBase::GetList<int32_t>("4,5,6", ','), (std::vector<int32_t>{4, 5, 6}));
  EXPECT_TRUE(Debug::Entries().empty());

  // Empty text passed in directly logs an error, whereas an empty list cell read through a row is
  // silent.
  EXPECT_TRUE(RefBase::GetList<int32_t>("", ',').empty());
  test::ExpectError("原字符串：为空");

  // The bad piece is dropped and two errors are logged: one for the whole text, one for the piece.
  EXPECT_EQ(RefBase::GetList<int32_t>("1,a", ','), (std::vector<int32_t>{1}));
  test::ExpectError("字符串转换失败,原字符串为1,a");
  test::ExpectError("ParseValue type:System.Int32, value:a, failed");
}

}  // namespace
}  // namespace bw
