/*
 * Checks the pass that start-up makes over the saved values, and the search for the newest time
 * stamp among them. Mend compares saved values with limits that partly come from the reference
 * tables, so the tables are loaded before it runs; it writes a possible value over an impossible
 * one and logs a warning. NewestStamp only reads, and works without the tables. The cases go
 * through the installed PrefStore and the debug log, both shared state, so the loops start from a
 * new store or an emptied log where earlier cases could interfere.
 */
#include "features/saved_key_table.h"

#include <limits>
#include <string>
#include <vector>

#include "economy/economy_fixture.h"

namespace bw::test {
namespace {

using engine::PrefValue;

// One key and its value as the store holds it. The kind counts as well as the content: the number
// 0 and the text "0" are different values and do not compare equal.
struct Entry {
  std::string key;
  PrefValue value;
};

// Time stamps are saved as decimal text, not as ints, so the expected values have to be built the
// same way.
std::string Stamp(int64_t seconds) { return std::to_string(seconds); }

constexpr int32_t kMostInt = std::numeric_limits<int32_t>::max();

// A saved value that cannot occur (beside what else the save holds) and the
// sound value start-up puts in its place.
struct DamagedCase {
  // Printed with a failing check, since the loop runs all cases inside a single test.
  const char* name;
  Entry damaged;
  // Must have the same kind as the damaged value: an amount saved as text is mended to text.
  PrefValue mended;
  // Other keys saved beside the damaged one, for limits that depend on a second key. They must
  // come through the mending unchanged.
  std::vector<Entry> also = {};
};

// A value beyond a range mostly goes to the nearest limit: arm level 21 becomes 20. An id or a
// flag falls back to a default instead: factory 99 becomes 1, not the last factory. Some limits
// depend on a second key. Floor 3 with two resets may not be locked, so its level 0 becomes 1,
// while level -1 without resets becomes 0. A floor's place caps its resets, so 4 on floor 3 become
// 3. A full boost stock drops to one below the int maximum, leaving room to add one without
// overflow.
const std::vector<DamagedCase>& DamagedCases() {
  static const std::vector<DamagedCase> cases = {
      {"no factory 0", {"CURRENT_FACTORY_ID_KEY", 0}, 1},
      {"no factory 99", {"CURRENT_FACTORY_ID_KEY", 99}, 1},
      {"no factory -3", {"CURRENT_FACTORY_ID_KEY", -3}, 1},
      {"no world 7", {"CUR_WORLD_ID_KEY", 7}, 100},
      {"negative floor level", {"FACTORY_LEVEL_1_3", -1}, 0},
      {"floor level above the highest", {"FACTORY_LEVEL_2_10", 26}, 25},
      {"a reset floor locked", {"FACTORY_LEVEL_1_3", 0}, 1, {{"RESET_COUNT_1_3", 2}}},
      {"more resets than the floor's place", {"RESET_COUNT_1_3", 4}, 3, {{"FACTORY_LEVEL_1_3", 25}}},
      {"negative resets", {"RESET_COUNT_1_10", -1}, 0},
      {"arm above the highest level", {"ROBOTIC_LEVEL_2", 21}, 20},
      {"arm below level 1", {"ROBOTIC_LEVEL_1", 0}, 1},
      {"more floors open than a factory has", {"Factory_FACTORY_FLOOR_KEY1", 11}, 10},
      {"negative floors open", {"Factory_FACTORY_FLOOR_KEY2", -1}, 0},
      {"product level 0", {"Factory_PRODUCT_MAX_LEVEL1", 0}, 1},
      {"product level past the product table", {"Factory_PRODUCT_MAX_LEVEL1", 4}, 3},
      {"cash NaN", {"Gold", std::string("NaN")}, std::string("0")},
      {"cash minus infinite", {"Gold", std::string("-Infinity")}, std::string("0")},
      {"diamonds infinite", {"Diamond", std::string("Infinity")}, "1" + std::string(308, '0')},
      {"negative stars", {"Star", std::string("-5")}, std::string("0")},
      {"negative coin pile", {"Factory_FACTORY_COIN_KEY2", std::string("-5")}, std::string("0")},
      {"coin pile NaN", {"Factory_FACTORY_COIN_KEY1", std::string("nan")}, std::string("0")},
      {"build stamp before the epoch", {"FLOOR_UNLOCK_TIME_1_2", std::string("-7")}, std::string("0")},
      {"build stamp past the last date",
       {"FLOOR_UNLOCK_TIME_1_2", std::string("99999999999999")},
       std::string("253402300799")},
      {"boost stamp before the epoch", {"BoostLastTime_Boost_x2", std::string("-1")}, std::string("0")},
      {"offline stamp before the epoch", {"OfflineDate", std::string("-1700000000")}, std::string("0")},
      {"grade 0", {"Grade", 0}, 1},
      {"a grade whose experience passes the ints", {"Grade", kMostInt}, 21474835},
      {"negative best score", {"BestScore", -1}, 0},
      {"a bool of 2 reads false", {"SHOW_NEXT_WORLD", 2}, 0},
      {"research past its Max", {"11_UpgradeLv", 11}, 10},
      {"negative research level", {"16_UpgradeLv", -1}, 0},
      {"negative boosts in stock", {"BoostBackpack_1", -3}, 0},
      {"boosts in stock with no room for one more", {"BoostBackpack_1", kMostInt}, kMostInt - 1},
      {"boost end before the epoch", {"BoostTotalTime_Boost_x2", std::string("-5")}, std::string("0")},
      {"CEO level above the highest", {"CEOLv_1", 6}, 5},
      {"more hires than CEOs", {"HireCEOCount", 99999}, 3},
      {"negative play minutes", {"CountMinute", -1}, 0},
      {"a language with no texts", {"CurLanguage", 99}, 10},
      {"a guide step past the skip", {"GUIDEID", 21}, 20},
      {"negative achievement progress", {"AchievementCurValue_101", -5}, 0},
      {"achievement state 0", {"AchievementState_101", 0}, 1},
      {"achievement state 9", {"AchievementState_101", 9}, 3},
      {"an item in use the shop lacks", {"UseItemID", 77}, 0},
      {"an unlocked flag of 5", {"UnLockItemId1", 5}, 0},
      {"a negative mission reward", {"MissionReward_1", -20}, 0},
      {"a floor counter NaN", {"ReachFloor_2", std::string("nan")}, std::string("0")},
      {"a negative floor counter", {"ReachFloorAny", std::string("-3")}, std::string("0")},
  };
  return cases;
}

TEST_F(EconomyTest, StartUpMendsEachImpossibleSavedValueWithAWarning) {
  LoadTables();
  for (const DamagedCase& c : DamagedCases()) {
    // A new store for each case keeps the keys of earlier cases from adding warnings or shifting a
    // limit that depends on them.
    engine::PrefStore::Install(std::make_unique<engine::MemoryPrefStore>());
    engine::PrefStore& store = engine::PrefStore::Current();
    for (const Entry& e : c.also) store.Set(e.key, e.value);
    store.Set(c.damaged.key, c.damaged.value);
    // Emptied after the writes, so that the count below holds just what Mend logs.
    engine::Debug::ClearEntries();
    SavedKeyTable::Mend();
    ASSERT_NE(store.Find(c.damaged.key), nullptr) << c.name;
    EXPECT_EQ(*store.Find(c.damaged.key), c.mended) << c.name;
    for (const Entry& e : c.also) EXPECT_EQ(*store.Find(e.key), e.value) << c.name << ": " << e.key;
    const std::vector<engine::LogEntry> log = engine::Debug::Entries();
    // Exactly one entry: the damaged key is reported once and its companions not at all.
    ASSERT_EQ(log.size(), 1u) << c.name;
    EXPECT_EQ(log[0].level, engine::LogLevel::Warning) << c.name;
    EXPECT_NE(log[0].text.find("\"" + c.damaged.key + "\""), std::string::npos)
        << c.name << ": " << log[0].text;
    // The mended value reads back sound: the next start leaves it alone.
    engine::Debug::ClearEntries();
    SavedKeyTable::Mend();
    EXPECT_TRUE(engine::Debug::Entries().empty()) << c.name;
  }
}

// Follows one mended value into the managers. Mending comes before InitManagers, so the factory
// manager comes up on factory 1 and has a current factory to return.
TEST_F(EconomyTest, ADamagedCurrentFactoryMendedIsAFactoryTheGameHas) {
  engine::PrefStore::Current().SetInt("CURRENT_FACTORY_ID_KEY", 99);
  LoadTables();
  SavedKeyTable::Mend();
  // The warning names the key, the value it held and the value now set, which is all that is left
  // of the old value after the overwrite.
  EXPECT_TRUE(engine::Debug::Contains(
      engine::LogLevel::Warning, "LocalSave: \"CURRENT_FACTORY_ID_KEY\" held 99, which cannot be; set to 1"));
  InitManagers();
  ASSERT_NE(FactoryMgr::Instance().GetCurrentFactory(), nullptr);
  EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
}

// The counterpart of the damaged cases. Many values sit exactly on a limit, such as floor level
// 25, arm levels 1 and 20, or 3 resets on floor 3, so a limit that is off by one shows up here.
// Floor 4 at level 0 is sound because no resets are saved for it.
TEST_F(EconomyTest, StartUpLeavesSoundSavedValuesAlone) {
  LoadTables();
  const Entry sound[] = {
      {"CURRENT_FACTORY_ID_KEY", 2},
      {"CUR_WORLD_ID_KEY", 100},
      {"Gold", std::string("123")},
      {"Diamond", std::string("0")},
      {"Star", std::string("1" + std::string(308, '0'))},
      {"Factory_FACTORY_COIN_KEY1", std::string("17")},
      {"Factory_FACTORY_FLOOR_KEY1", 10},
      {"Factory_PRODUCT_MAX_LEVEL1", 3},
      {"FACTORY_LEVEL_1_3", 25},
      {"RESET_COUNT_1_3", 3},
      {"FACTORY_LEVEL_1_4", 0},
      {"FLOOR_UNLOCK_TIME_1_4", Stamp(kStartSeconds)},
      {"ROBOTIC_LEVEL_1", 1},
      {"ROBOTIC_LEVEL_2", 20},
      {"BoostLastTime_Boost_x2", std::string("0")},
      {"OfflineDate", Stamp(kStartSeconds)},
      {"BoostTotalTime_Boost_x2", Stamp(kStartSeconds + 300)},
      {"Grade", 3},
      {"BestScore", 10},
      {"SHOW_NEXT_WORLD", 1},
      {"11_UpgradeLv", 10},
      {"BoostBackpack_1", 4},
      {"CEOLv_1", 5},
      {"HireCEOCount", 3},
      {"CountMinute", 100},
      {"CurLanguage", 15},
      {"GUIDEID", 20},
      {"AchievementCurValue_101", 150},
      {"AchievementState_101", 3},
      {"UseItemID", 11},
      {"UnLockItemId1", 1},
      {"MissionReward_1", 5},
      {"UnlockFactory", std::string("2")},
      // Keys no row covers, a value of another kind and a text that is no number:
      // the models read the last two as their defaults and log what they must.
      {"FACTORY_LEVEL_1_3_old", -4},
      {"Gold2", std::string("NaN")},
      {"ROBOTIC_LEVEL_3", std::string("30")},
      {"Factory_FACTORY_COIN_KEY2", std::string("lots")},
  };
  engine::PrefStore& store = engine::PrefStore::Current();
  // All entries share one store, so values that bear on each other, like the level and resets of
  // floor 3, are judged together.
  for (const Entry& e : sound) store.Set(e.key, e.value);
  engine::Debug::ClearEntries();
  SavedKeyTable::Mend();
  EXPECT_TRUE(engine::Debug::Entries().empty());
  for (const Entry& e : sound) EXPECT_EQ(*store.Find(e.key), e.value) << e.key;
}

// Read before the tables load, by the headless clock.
TEST_F(EconomyTest, TheNewestStampComesFromTheTimeStampKeysOnly) {
  struct Case {
    const char* name;
    std::vector<Entry> saved;
    // The largest usable stamp, or 0 when there is none.
    int64_t newest;
  };
  // Three kinds of key count: the last pause, the start of a build and the last save of a boost.
  // The largest wins whatever the order: with stamps at +0, +50 and +20 seconds the answer is +50.
  // A boost's end lies ahead of the moment it was saved, so counting it would put the clock into
  // the future. A negative stamp and a text that is no number both count as nothing saved.
  const Case cases[] = {
      {"nothing saved", {}, 0},
      {"the last pause", {{"OfflineDate", Stamp(kStartSeconds)}}, kStartSeconds},
      {"a build started later",
       {{"OfflineDate", Stamp(kStartSeconds)},
        {"FLOOR_UNLOCK_TIME_2_3", Stamp(kStartSeconds + 50)},
        {"BoostLastTime_Boost_x5", Stamp(kStartSeconds + 20)}},
       kStartSeconds + 50},
      {"a boost saved later",
       {{"OfflineDate", Stamp(kStartSeconds)}, {"BoostLastTime_Boost_x5", Stamp(kStartSeconds + 20)}},
       kStartSeconds + 20},
      {"a boost's end, amounts and levels are no stamps",
       {{"OfflineDate", Stamp(kStartSeconds)},
        {"BoostTotalTime_Boost_x2", Stamp(kStartSeconds + 1000)},
        {"Gold", Stamp(kStartSeconds + 1000)},
        {"FACTORY_LEVEL_1_1", 2000000000}},
       kStartSeconds},
      {"damaged stamps",
       {{"OfflineDate", std::string("-5")}, {"FLOOR_UNLOCK_TIME_1_2", std::string("soon")}},
       0},
  };
  for (const Case& c : cases) {
    engine::PrefStore::Install(std::make_unique<engine::MemoryPrefStore>());
    for (const Entry& e : c.saved) engine::PrefStore::Current().Set(e.key, e.value);
    EXPECT_EQ(SavedKeyTable::NewestStamp(), c.newest) << c.name;
    // Searching must not mend: even the damaged "-5" and "soon" are still there afterwards.
    for (const Entry& e : c.saved) EXPECT_EQ(*engine::PrefStore::Current().Find(e.key), e.value) << c.name;
  }
  // The log is not emptied inside the loop, so this covers all the cases, the damaged stamps
  // included.
  EXPECT_TRUE(engine::Debug::Entries().empty());
}

}  // namespace
}  // namespace bw::test
