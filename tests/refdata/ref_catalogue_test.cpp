/*
 * Loads small texts into the game's own row classes and checks what their cache maps then hold.
 * Load runs both stages, from text to rows of cells and from these to typed rows in Row::cacheMap,
 * which the tests read through GetRef or in order through KeysInOrder. The two stages treat
 * duplicates and line numbers differently, and several expectations rest on that. The map belongs
 * to the row class and not to the test, so a lookup needs no object from Load.
 */
#include <string>
#include <vector>

#include "engine/log/debug.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/ref_ceo_skill.h"
#include "refdata/ref_data_test.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_language.h"
#include "refdata/ref_product.h"
#include "refdata/ref_sign.h"
#include "refdata/ref_task.h"
#include "refdata/ref_tip_guide.h"
#include "refdata/ref_world.h"
#include "support/log_oracle.h"

namespace bw {
namespace {

using CacheMapTest = test::RefDataTest;
using GetRefTest = test::RefDataTest;
using RefRowTest = test::RefDataTest;
using RefWorldTest = test::RefDataTest;

using engine::Debug;

template <typename Row>
void Load(std::string_view text) {
  D2TableMgr::LoadByTable<Row>(Row::cacheMap, D2TableMgr::LoadTableByText(Row::TableName(), text, 2, 3));
}

// Follows the order of the map itself, so it shows where a replaced row ended up. It suits only
// rows with whole-number keys.
template <typename Row>
std::vector<int32_t> KeysInOrder() {
  std::vector<int32_t> keys;
  for (const auto& entry : Row::cacheMap) keys.push_back(entry.key);
  return keys;
}

TEST_F(GetRefTest, AMissingKeyLogsTheClassAndTheKey) {
  Load<RefFloor>(
      "floors\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n1\t1\t1\t0\t1\t1\n");
  ASSERT_NE(RefFloor::GetRef(1), nullptr);
  // A load that goes well still logs one line, with the number of rows, so the log is not empty
  // here.
  EXPECT_TRUE(Debug::Entries().size() == 1 && Debug::Contains("LoadTable:<floor> end !!! cnt:1"));

  EXPECT_EQ(RefFloor::GetRef(99), nullptr);
  test::ExpectError("error RefFloor key:99");
  // Tables the loader has not filled find nothing.
  EXPECT_EQ(RefSign::GetRef(3), nullptr);
  test::ExpectError("error RefSign key:3");
  EXPECT_EQ(RefTask::GetRef(-1), nullptr);
  test::ExpectError("error RefTask key:-1");
  EXPECT_EQ(RefLanguage::GetRef("Hello"), nullptr);
  test::ExpectError("error RefLanguage key:Hello");
}

TEST_F(CacheMapTest, RowsKeepFileOrderAndTheirLineNumbers) {
  Load<RefFloor>(
      "floors\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n"
      "12\t2\t20\t10\t1\t1\n\n3\t1\t1\t1\t1\t1\n12\t9\t9\t9\t9\t9\n   \n1\t1\t1\t0\t1\t1\n");
  EXPECT_EQ(KeysInOrder<RefFloor>(), (std::vector<int32_t>{12, 3, 1}));
  // This line number counts lines of the text, blank row included, so the last row stands on 7.
  // The typed rows below are numbered by the rows that were kept, which makes the same row 5.
  test::ExpectError("ParseTable duplicate key, the later row is dropped, table: floor, key: 12, line: 5");
  // Lines count parsed rows from 3: the blank and the dropped duplicate take none.
  EXPECT_EQ(RefFloor::GetRef(12)->line, 3);
  EXPECT_EQ(RefFloor::GetRef(3)->line, 4);
  EXPECT_EQ(RefFloor::GetRef(1)->line, 5);
  EXPECT_EQ(RefFloor::GetRef(12)->Factory, 2);
}

TEST_F(CacheMapTest, ALaterRowWithTheSameTypedKeyReplacesTheEarlierInItsPlace) {
  // The key column is not the first, so the first stage keeps both rows.
  Load<RefFloor>(
      "floors\nFactory\tFloorID\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n"
      "1\t2\t5\t0\t1\t1\n2\t7\t1\t0\t1\t1\n3\t2\t8\t0\t1\t1\n");
  // The first cells 1, 2 and 3 differ, but the typed keys are 2, 7 and 2. The third row takes the
  // place of the first, so 2 still comes before 7 and its GrindRate is 8.
  EXPECT_EQ(KeysInOrder<RefFloor>(), (std::vector<int32_t>{2, 7}));
  EXPECT_EQ(RefFloor::GetRef(2)->GrindRate, 8);
  // Counts the entries of the map, not the three parsed rows.
  EXPECT_TRUE(Debug::Contains("LoadTable:<floor> end !!! cnt:2"));
}

TEST_F(RefWorldTest, TheWorldNameComesFromTheMapNameColumn) {
  Load<RefWorld>("worlds\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tSunny Valley\t1\t5\n");
  const RefWorld* world = RefWorld::GetRef(100);
  ASSERT_NE(world, nullptr);
  // The field and its column have different names: WorldName is filled from MapName.
  EXPECT_EQ(world->WorldName, "Sunny Valley");
  EXPECT_EQ(world->StartFactory, 1);
  EXPECT_EQ(world->EndFactory, 5);
}

TEST_F(RefWorldTest, AColumnHeadedWorldNameLeavesTheNamesEmpty) {
  // Without a MapName column each row logs one error and keeps an empty name, while its other
  // fields are read as usual.
  Load<RefWorld>(
      "worlds\nIndex\tWorldID\tWorldName\tStartFactory\tEndFactory\n100\t1\tSunny "
      "Valley\t1\t5\n101\t2\tHills\t6\t9\n");
  EXPECT_EQ(RefWorld::GetRef(100)->WorldName, "");
  EXPECT_EQ(RefWorld::GetRef(101)->WorldName, "");
  EXPECT_EQ(RefWorld::GetRef(101)->StartFactory, 6);
  test::ExpectError("表\"RefWorld\"：第3行第MapName列数据填写错误: ");
  test::ExpectError("表\"RefWorld\"：第4行第MapName列数据填写错误: ");
}

TEST_F(RefRowTest, WholeNumberColumnsReadFractionsAsZeroWithTheRowError) {
  Load<RefFloor>(
      "floors\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n"
      "1\t1\t1\t3\t1\t1\n2\t1\t1\t2.5\t1\t1\n");
  EXPECT_EQ(RefFloor::GetRef(1)->UnlockTime, 3.0f);
  // The field can hold fractions, but its cell is read as a whole number: "3" gives 3, and "2.5"
  // gives 0 with an error instead of being rounded.
  EXPECT_EQ(RefFloor::GetRef(2)->UnlockTime, 0.0f);
  Load<RefProduct>("products\nID\tLevel\tCount\tStar\n1\t1\t2\t4\n2\t2\t6\t1.5\n");
  EXPECT_EQ(RefProduct::GetRef(1)->Star, 4.0);
  EXPECT_EQ(RefProduct::GetRef(2)->Star, 0.0);
  test::ExpectError("表\"RefFloor\"：第4行第UnlockTime列数据填写错误: 2.5");
  test::ExpectError("表\"RefProduct\"：第4行第Star列数据填写错误: 1.5");
}

TEST_F(RefRowTest, TheTableNameIsTheClassNameWithoutRefInLowerCase) {
  // The capitals are only lowered and no separator is put between the words.
  EXPECT_EQ(RefCEOSkill::TableName(), "ceoskill");
  EXPECT_EQ(RefTipGuide::TableName(), "tipguide");
  EXPECT_EQ(RefLanguage::TableName(), "language");
}

}  // namespace
}  // namespace bw
