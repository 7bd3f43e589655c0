// The loader holds every number cell to its column's rule: a value the game cannot use is
// logged with the row error and read as the rule's fallback, as is text in a number column
// and a row cut short.
#include "refdata/value_rules.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_boost.h"
#include "refdata/ref_data_test.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_language.h"
#include "refdata/ref_product.h"
#include "refdata/ref_upgrade.h"
#include "refdata/ref_world.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using ValueRulesTest = test::RefDataTest;
using engine::Debug;

// Replaces the row type's static table with the one parsed from text.
template <typename Row>
void Load(std::string_view text) {
  // The cases of one test share the static table. Without the clear, a row from the case before
  // could still answer under the same key.
  Row::cacheMap.Clear();
  D2TableMgr::LoadByTable<Row>(Row::cacheMap, D2TableMgr::LoadTableByText(Row::TableName(), text, 2, 3));
}

// Gathers the texts of the error entries now in the log, in log order, so a comparison with the
// result checks both their number and their wording.
std::vector<std::string> Errors() {
  std::vector<std::string> errors;
  for (const engine::LogEntry& e : Debug::Entries())
    if (e.level == engine::LogLevel::Error) errors.push_back(e.text);
  return errors;
}

constexpr std::string_view kFloors =
    "floors\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n";
// Same layout as the floors. The cases built on it vary the last column, GrindRate, and keep the
// other ten sound.
constexpr std::string_view kUpgrades =
    "research\nIndex\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate\n";

// Loading and reading are stored as functions, so one list can cover several row types.
struct Case {
  const char* name;
  std::function<void()> load;
  // The value read from the damaged cell.
  std::function<double()> read;
  // A double holds the int32_t and float columns alike without loss, which lets the check compare
  // exactly.
  double expected;
  // The one error line the load logs; empty for none.
  std::string logged;
};

TEST_F(ValueRulesTest, AValueOutsideItsColumnsRuleReadsTheFallbackWithTheRowError) {
  // The returned closure owns a copy of the row text, so nothing is loaded until the loop over the
  // cases calls it.
  auto floor = [](std::string row) { return [row] { Load<RefFloor>(std::string(kFloors) + row + "\n"); }; };
  auto research = [](std::string grind) {
    return [grind] {
      Load<RefUpgrade>(std::string(kUpgrades) +
                       "11\t100\tCommon\tA\ta\tx {0}\t20\t0.05\tConveyorSpeed\t10\t" + grind + "\n");
    };
  };
  // Takes a pointer to member, so one helper reads whichever int column the case damaged. Key 2 is
  // the FloorID that starts each floor row below. Find's result is used unchecked: a bad cell must
  // cost the row its value, not drop the row from the table.
  auto floorField = [](int32_t RefFloor::*field) {
    return [field] { return static_cast<double>(RefFloor::cacheMap.Find(2)->*field); };
  };
  auto unlockTime = [] { return static_cast<double>(RefFloor::cacheMap.Find(2)->UnlockTime); };
  auto researchGrind = [] { return static_cast<double>(RefUpgrade::cacheMap.Find(11)->GrindRate); };
  // Stops just before the column name, which each case adds together with the message and the
  // cell's text as written. The whole line reads: table "RefFloor", row 3, column X is filled in
  // wrongly.
  const std::string floorError = "表\"RefFloor\"：第3行第";
  const std::string researchError = "表\"RefUpgrade\"：第3行第GrindRate列数据填写错误: ";
  // The fallback belongs to the column: a bad AttackMul reads 0, a bad Factory or GrindRate reads
  // 1. An empty cell counts as 0, so it is an error in GrindRate, where 0 is refused, and passes
  // silently in AttackMul. A cell missing because the row ends early is different from an empty
  // one: AttackMul still reads 0, but the error is logged. 99999999999 exceeds the largest
  // int32_t, 2147483647, while 1e40 is finite as a double and becomes infinite only as a float.
  const Case cases[] = {
      {"a sound floor", floor("2\t1\t3\t1\t1\t1"), unlockTime, 1, ""},
      {"unlock time -1", floor("2\t1\t3\t-1\t1\t1"), unlockTime, 0,
       floorError + "UnlockTime列数据填写错误: -1"},
      {"unlock time -999999991", floor("2\t1\t3\t-999999991\t1\t1"), unlockTime, 0,
       floorError + "UnlockTime列数据填写错误: -999999991"},
      {"a fractional unlock time", floor("2\t1\t3\t2.5\t1\t1"), unlockTime, 0,
       floorError + "UnlockTime列数据填写错误: 2.5"},
      {"AttackMul -2147483648", floor("2\t1\t3\t1\t1\t-2147483648"), floorField(&RefFloor::AttackMul), 0,
       floorError + "AttackMul列数据填写错误: -2147483648"},
      {"a factory whose floor ids pass the ints", floor("2\t2147483647\t3\t1\t1\t1"),
       floorField(&RefFloor::Factory), 1, floorError + "Factory列数据填写错误: 2147483647"},
      {"factory 0", floor("2\t0\t3\t1\t1\t1"), floorField(&RefFloor::Factory), 1,
       floorError + "Factory列数据填写错误: 0"},
      {"grind rate 0", floor("2\t1\t0\t1\t1\t1"), floorField(&RefFloor::GrindRate), 1,
       floorError + "GrindRate列数据填写错误: 0"},
      {"text in a number column", floor("2\t1\t3\t1\tstrong\t1"), floorField(&RefFloor::AttackBase), 1,
       floorError + "AttackBase列数据填写错误: strong"},
      {"a number past the ints", floor("2\t1\t3\t1\t1\t99999999999"), floorField(&RefFloor::AttackMul), 0,
       floorError + "AttackMul列数据填写错误: 99999999999"},
      {"an empty cell where 0 will not do", floor("2\t1\t\t1\t1\t1"), floorField(&RefFloor::GrindRate), 1,
       floorError + "GrindRate列数据填写错误: "},
      {"an empty cell where 0 will do", floor("2\t1\t3\t1\t1\t"), floorField(&RefFloor::AttackMul), 0, ""},
      {"a row cut short", floor("2\t1\t3\t1\t1"), floorField(&RefFloor::AttackMul), 0,
       floorError + "AttackMul列数据填写错误: "},
      {"a world starting at the lowest int",
       [] {
         // -2147483648 still fits an int32_t, so the column's rule has to refuse it; a check for
         // overflow alone would let it through.
         Load<RefWorld>(
             "worlds\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tValley\t-2147483648\t5\n");
       },
       [] { return static_cast<double>(RefWorld::cacheMap.Find(100)->StartFactory); }, 1,
       "表\"RefWorld\"：第3行第StartFactory列数据填写错误: -2147483648"},
      {"research grind rate NaN", research("nan"), researchGrind, 1, researchError + "nan"},
      {"research grind rate negative", research("-0.5"), researchGrind, 1, researchError + "-0.5"},
      {"research grind rate infinite", research("1e40"), researchGrind, 1, researchError + "1e40"},
      {"product count 0", [] { Load<RefProduct>("products\nID\tLevel\tCount\tStar\n1\t1\t0\t1\n"); },
       [] { return static_cast<double>(RefProduct::cacheMap.Find(1)->Count); }, 1,
       "表\"RefProduct\"：第3行第Count列数据填写错误: 0"},
      {"boost time -1",
       [] { Load<RefBoost>("boosts\nIndex\tBoostType\tMultiple\tTime\tIconStr\n1\tBoost_x2\t2\t-1\tb\n"); },
       [] { return static_cast<double>(RefBoost::cacheMap.Find(1)->Time); }, 1,
       "表\"RefBoost\"：第3行第Time列数据填写错误: -1"},
      {"achievement difficulty NaN",
       [] {
         // The cell says NaN where the research case says nan: both spellings must be refused, and
         // the error repeats the cell as it was written.
         Load<RefAchievement>(
             "achievements\nIndex\tWorldID\tAchievementType\tDesc\tProductID\tCondition\tProfit\tDifficulty\n"
             "101\t1\tProduct\tPack {0}\t1\t5\t2\tNaN\n");
       },
       [] { return static_cast<double>(RefAchievement::cacheMap.Find(101)->Difficulty); }, 1,
       "表\"RefAchievement\"：第3行第Difficulty列数据填写错误: NaN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the errors of earlier cases would be counted against the current one.
    Debug::ClearEntries();
    c.load();
    EXPECT_EQ(c.read(), c.expected);
    std::vector<std::string> expected;
    if (!c.logged.empty()) {
      expected.push_back(c.logged);
      test::ExpectError(c.logged);
    }
    // Compares whole lists, so a second error line fails the case just as a missing one does.
    EXPECT_EQ(Errors(), expected);
  }
}

// The row has cells for Key and DE and ends before FR. A number column would log that, as the row
// cut short above does; a missing translation reads as an empty string and goes unreported.
TEST_F(ValueRulesTest, TranslationRowsMayStopAfterTheirLastTranslation) {
  Load<RefLanguage>("texts\nKey\tDE\tFR\nFree\tGratis\n");
  EXPECT_EQ(RefLanguage::cacheMap.Find("Free")->DE, "Gratis");
  EXPECT_EQ(RefLanguage::cacheMap.Find("Free")->FR, "");
  test::AllowErrors("表\"RefLanguage\"：");
  for (const std::string& line : Errors()) EXPECT_EQ(line.find("第3行第FR列"), std::string::npos) << line;
}

// Ordered comparisons with NaN are false, so a rule written as "refuse when below the minimum"
// would accept it. Allows has to refuse it explicitly or test for being inside the range.
TEST_F(ValueRulesTest, NaNBreaksEveryRule) {
  const ValueRule* grind = FindValueRule("RefUpgrade", "GrindRate");
  ASSERT_NE(grind, nullptr);
  EXPECT_FALSE(grind->Allows(std::numeric_limits<double>::quiet_NaN()));
  EXPECT_FALSE(grind->Allows(0));
  // Fractions are fine for this column, unlike the floors' UnlockTime, where 2.5 is refused.
  EXPECT_TRUE(grind->Allows(0.01));
  // A column without a rule gives nullptr, so callers must check the result before they use it.
  EXPECT_EQ(FindValueRule("RefFloor", "FloorID"), nullptr);
}

}  // namespace
}  // namespace bw
