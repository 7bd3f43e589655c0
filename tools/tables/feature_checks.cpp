/*
 * Checks the tables behind shop, missions, wheel, achievements, tips, sign-in days and tasks
 * against the rules the game applies to them. Rows are read from the static cache maps, so these
 * must be filled first, and the loaded tables supply the factory ids that missions and
 * achievements refer to. Errors mark rows that cannot work as written, and warnings mostly mark
 * rows that work differently from what they say. Tests on totals or on missing kinds wait until
 * their table has been read through.
 */
#include <algorithm>
#include <map>

#include "engine/math/rounding.h"
#include "engine/text/format.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_boost.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_mission.h"
#include "refdata/ref_product.h"
#include "refdata/ref_shop.h"
#include "refdata/ref_sign.h"
#include "refdata/ref_spin.h"
#include "refdata/ref_task.h"
#include "refdata/ref_tip_gift.h"
#include "refdata/ref_tip_guide.h"
#include "table_checks.h"

namespace bw::tables {

using engine::Format;

namespace {

// Bounds the floor a mission may ask for, both within one factory and over all of them.
constexpr int32_t kFloorsPerFactory = 10;
constexpr int32_t kWheelSlots = 8;

// How a shop card names a duration: "1 Hour", "4 Hours", "30 Minutes", "90 Seconds".
std::string DurationText(int32_t seconds) {
  auto text = [](int32_t count, std::string_view unit) {
    return Format("{0} {1}{2}", count, unit, count == 1 ? "" : "s");
  };
  // The largest unit that divides evenly wins, so hours are tried before minutes: 3600 gives "1
  // Hour", 5400 gives "90 Minutes" and 45 gives "45 Seconds". Zero would divide evenly by
  // anything, hence the test for a positive number.
  if (seconds > 0 && seconds % 3600 == 0) return text(seconds / 3600, "Hour");
  if (seconds > 0 && seconds % 60 == 0) return text(seconds / 60, "Minute");
  return text(seconds, "Second");
}

// The card shows Desc as the item's name; it must tell the duration the item really gives.
void CheckShopDuration(int32_t key, const RefShop& row, TableReport& report) {
  const RefBoost* boost = RefBoost::cacheMap.Find(row.Value);
  // Value has two meanings: for a Boost item it is the key of a boost row, which holds the time,
  // and for other items it is the number of seconds itself.
  const int32_t seconds = row.ItemType == ItemType::Boost ? (boost ? boost->Time : 0) : row.Value;
  // No duration to compare. A boost that does not exist ends up here with 0 and is reported by
  // CheckShop instead.
  if (seconds < 1) return;
  const std::string duration = DurationText(seconds);
  // The wording must match exactly but may stand anywhere in the text: 7200 seconds needs "2
  // Hours", and "120 Minutes" is refused.
  if (row.Desc.find(duration) == std::string::npos)
    report.Error("shop",
                 Format("item {0}: Desc \"{1}\" does not name its duration, {2}", key, row.Desc, duration));
}

void CheckShop(TableReport& report) {
  for (const auto& [key, row] : RefShop::cacheMap) {
    CheckShopDuration(key, *row, report);
    if (row->Desc.empty()) report.Error("shop", Format("item {0} has no Desc", key));
    // Only the two currencies are valid ways to pay in the shop, and with them Param is the price
    // and must be at least 1. The other kinds are errors whatever the rest of the row says.
    switch (row->UnLockType) {
      case UnLockType::Diamond:
      case UnLockType::Gold:
        if (row->Param < 1) report.Error("shop", Format("item {0} costs {1}", key, row->Param));
        break;
      case UnLockType::AD:
        report.Error("shop", Format("item {0}: AD items can never be taken", key));
        break;
      default:
        // A free or task item stays on sale and can be taken again and again.
        report.Error("shop",
                     Format("item {0}: a {1} item in the shop has no price", key, EnumName(row->UnLockType)));
    }
    // Catches the missing boost that the duration check passes over in silence.
    if (row->ItemType == ItemType::Boost && !RefBoost::cacheMap.Contains(row->Value))
      report.Error("shop", Format("boost item {0} names boost {1}, which does not exist", key, row->Value));
    // For a time warp Value is the seconds of income paid out, so anything below 1 would sell
    // nothing.
    if (row->ItemType == ItemType::TimeWarp && row->Value < 1)
      report.Error("shop", Format("time warp {0} pays {1} seconds of income", key, row->Value));
  }
}

// Checks that scripted missions can be completed and that their texts have a placeholder for each
// number shown.
void CheckMissions(const LoadedTables& tables, TableReport& report) {
  const int32_t factories = static_cast<int32_t>(tables.factories.size());
  // With three factories the last floor is 30. This relies on ids running from 1 without gaps,
  // which CheckFactoryTables tests.
  const int32_t lastFloor = RefFloor::cacheMap.empty() ? 0 : factories * kFloorsPerFactory;
  for (const auto& [key, row] : RefMission::cacheMap) {
    // Only a warning, because the mission still pays out, though in diamonds.
    if (row->RewardType != RewardType::Diamond)
      report.Warning("mission", Format("mission {0}: a {1} reward is paid in diamonds all the same", key,
                                       EnumName(row->RewardType)));
    const std::set<int32_t> placeholders = Placeholders(row->Desc);
    switch (row->MissionType) {
      case MissionType::ReachFloor:
        if (!tables.factories.contains(row->FactorId))
          report.Error("mission",
                       Format("mission {0} names factory {1}, which has no floors", key, row->FactorId));
        // Condition is a floor within the named factory here, so 10 is the highest that can be
        // reached.
        if (row->Condition > kFloorsPerFactory)
          report.Error("mission",
                       Format("mission {0} asks for floor {1} of a ten-floor factory", key, row->Condition));
        if (placeholders != std::set<int32_t>{0, 1})
          report.Error("mission", Format("mission {0}: Desc needs {{0}} (factory) and {{1}} (floor)", key));
        break;
      case MissionType::ReachFloorAny:
      case MissionType::UnlockFactory: {
        // The two kinds share their tests but not their ceiling: with three factories
        // UnlockFactory may ask for 3 at most, ReachFloorAny for 30.
        const int32_t limit = row->MissionType == MissionType::UnlockFactory ? factories : lastFloor;
        if (row->Condition > limit)
          report.Error("mission", Format("mission {0} can never be done: target {1}, at most {2}", key,
                                         row->Condition, limit));
        // These goals are not tied to one factory, so the column has to stay at 0.
        if (row->FactorId != 0) report.Error("mission", Format("mission {0}: FactorId must be 0", key));
        if (placeholders != std::set<int32_t>{0})
          report.Error("mission", Format("mission {0}: Desc needs the target placeholder {{0}}", key));
        break;
      }
      default:
        report.Error("mission", Format("mission {0}: {1} missions are generated, not scripted", key,
                                       EnumName(row->MissionType)));
    }
  }
}

// Checks that the draw has weights to work with and that the rows fit the wheel.
void CheckSpin(TableReport& report) {
  int64_t total = 0;
  for (const auto& [key, row] : RefSpin::cacheMap) {
    total += row->Probability;
    if (row->RewardType == RewardType::Item)
      report.Error("spin", Format("slot {0}: Item rewards pay a single coin", key));
  }
  // An empty table also leaves the total at 0, so this one test covers both cases.
  if (total == 0)
    report.Error("spin", "the weights are all zero (or there are no slots); the draw names no slot");
  if (static_cast<int32_t>(RefSpin::cacheMap.size()) != kWheelSlots)
    report.Warning("spin", Format("{0} rows for a wheel of {1} slots",
                                  static_cast<int32_t>(RefSpin::cacheMap.size()), kWheelSlots));
}

// Checks that an achievement refers to a real factory and product level and has a goal that can be
// counted. The goal is truncated to an int, so Difficulty 0.5 with Condition 1 becomes 0 and is an
// error, while Condition 2 gives 1 and passes.
void CheckAchievements(const LoadedTables& tables, TableReport& report) {
  // Sum of Profit by factory. WorldID holds a factory id in this table, without the offset of 99
  // that research rows use.
  std::map<int32_t, float> profitByFactory;
  for (const auto& [key, row] : RefAchievement::cacheMap) {
    if (!tables.factories.contains(row->WorldID))
      report.Error("achievement",
                   Format("achievement {0} belongs to factory {1}, which has no floors", key, row->WorldID));
    // ProductID 0 names no particular level and passes. Other values are matched with the Level
    // column of the products, not with their keys.
    bool levelExists =
        row->ProductID == 0 || std::any_of(RefProduct::cacheMap.begin(), RefProduct::cacheMap.end(),
                                           [&](const auto& p) { return p.row->Level == row->ProductID; });
    if (!levelExists)
      report.Error("achievement", Format("achievement {0} counts product level {1}, which does not exist",
                                         key, row->ProductID));
    // The goal as the game counts it, through the conversion that saturates.
    if (engine::ToInt32Trunc(row->Difficulty * static_cast<float>(row->Condition)) < 1)
      report.Error("achievement", Format("achievement {0}: its goal Difficulty x Condition is below 1", key));
    if (Placeholders(row->Desc) != std::set<int32_t>{0})
      report.Error("achievement", Format("achievement {0}: Desc needs the goal placeholder {{0}}", key));
    // Added up here and judged after the loop, as one achievement alone need not exceed 1: four of
    // 0.25 give exactly 1 and a warning, a fifth gives 1.25 and none. Factories without
    // achievements have no entry and are not mentioned.
    profitByFactory[row->WorldID] += row->Profit;
  }
  // Floors take the collected sum as their multiplier only where it passes 1.
  for (const auto& [factory, profit] : profitByFactory)
    if (profit <= 1)
      report.Warning("achievement",
                     Format("factory {0}: all achievements together give x{1}, no gain", factory, profit));
}

// Checks the gifts and the hints. The two flags record whether a kind occurs in any row, so its
// absence can be reported once the gifts have been read.
void CheckTips(TableReport& report) {
  bool cash = false;
  bool gold = false;
  for (const auto& [key, row] : RefTipGift::cacheMap) {
    cash |= row->TipGiftType == TipGiftType::Cash;
    gold |= row->TipGiftType == TipGiftType::GoldProduct;
    // A warning rather than an error, and a None gift sets neither flag, so it cannot stand in for
    // a Cash or GoldProduct one.
    if (row->TipGiftType == TipGiftType::None)
      report.Warning("tipgift", Format("gift {0}: a None gift shows a tip button that opens nothing", key));
    if (row->Desc.empty()) report.Error("tipgift", Format("gift {0} has no Desc", key));
  }
  if (!cash) report.Error("tipgift", "no Cash gift: the random cash gift never shows");
  if (!gold) report.Error("tipgift", "no GoldProduct gift: treasure chests never show");
  for (const auto& [key, row] : RefTipGuide::cacheMap) {
    if (row->TipGuideType == TipGuideType::Upgrade || row->TipGuideType == TipGuideType::Farm)
      report.Warning("tipguide",
                     Format("hint {0}: {1} hints are never shown", key, EnumName(row->TipGuideType)));
    // CheckContentReferences skips empty names, so an absent hint icon is reported here and not
    // there.
    if (row->IconStr.empty() || row->Desc.empty())
      report.Error("tipguide", Format("hint {0} needs an icon and a description", key));
  }
}

void CheckSignAndTasks(TableReport& report) {
  // 64 bits, so that a key of the largest int still has a successor.
  int64_t day = 1;
  int32_t previous = 0;
  for (const auto& [key, row] : RefSign::cacheMap) {
    if (key != day)
      report.Error("sign", Format("day {0} follows day {1}; days must run 1, 2, 3, ...", key, day - 1));
    // Resumes from the day just read, so days 1, 2, 4, 5 give one error, for day 4.
    day = int64_t{key} + 1;
    if (row->RewardType != RewardType::Coin)
      report.Warning("sign", Format("day {0}: a {1} reward is paid as cash all the same", key,
                                    EnumName(row->RewardType)));
    // Equal pay is accepted. `previous` follows each row even after a drop, so 100, 80, 90 warns
    // for the 80 alone.
    if (row->RewardNum < previous)
      report.Warning("sign", Format("day {0} pays less than the day before", key));
    previous = row->RewardNum;
  }
  for (const auto& [key, row] : RefTask::cacheMap) {
    // A task that counts nothing is an error; one that counts something other than sign-in days is
    // only a warning.
    if (row->TaskType == TaskType::Nothing) report.Error("task", Format("task {0} counts nothing", key));
    // The sign-in days are the only task counter that moves during play.
    else if (row->TaskType != TaskType::SignInDay)
      report.Warning("task", Format("task {0} counts {1}, which nothing in the game raises", key,
                                    EnumName(row->TaskType)));
  }
}

}  // namespace

// Only missions and achievements need the loaded tables, for their factory ids; the other checks
// work from the cache maps alone.
void CheckFeatureTables(const LoadedTables& tables, TableReport& report) {
  CheckShop(report);
  CheckMissions(tables, report);
  CheckSpin(report);
  CheckAchievements(tables, report);
  CheckTips(report);
  CheckSignAndTasks(report);
}

}  // namespace bw::tables
