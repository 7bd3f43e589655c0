// A fresh economy per test: an in-memory store, a manual clock, reference
// tables from text (small ones of our own unless a test swaps one in) and the
// managers initialised in the start-up order, joined by the game's hooks.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "app/install_hooks.h"
#include "core/local_save.h"
#include "core/send.h"
#include "core/time_mgr.h"
#include "economy/boost_mgr.h"
#include "economy/ceo_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/economy_hooks.h"
#include "economy/factory_mgr.h"
#include "economy/grade_mgr.h"
#include "economy/offline_mgr.h"
#include "economy/score_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/prefs/pref_store.h"
#include "engine/time/clock.h"
#include "features/achievement_mgr.h"
#include "features/features_hooks.h"
#include "features/guide_mgr.h"
#include "features/mission_mgr.h"
#include "features/shop_mgr.h"
#include "features/task_mgr.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/ref_achievement.h"
#include "refdata/ref_boost.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"
#include "refdata/ref_floor.h"
#include "refdata/ref_map.h"
#include "refdata/ref_mission.h"
#include "refdata/ref_product.h"
#include "refdata/ref_shop.h"
#include "refdata/ref_task.h"
#include "refdata/ref_units.h"
#include "refdata/ref_upgrade.h"
#include "refdata/ref_world.h"
#include "support/game_test.h"

namespace bw::test {

// 2023-11-14 22:13:20 UTC.
inline constexpr int64_t kStartSeconds = 1700000000;

// Factory 1: grind rate 1 on floors 1-4, 2 above; build minutes 0, 3, 3, 5...
// Factory 2: grind rate 20 and 10 minutes on every floor.
inline std::string FloorTable() {
  // The first line is a title and the second names the columns, the layout that LoadRows expects.
  std::string text = "floors\nFloorID\tFactory\tGrindRate\tUnlockTime\tAttackBase\tAttackMul\n";
  const int minutes1[] = {0, 3, 3, 5, 5, 6, 6, 8, 8, 10};
  for (int f = 1; f <= 2; ++f)
    for (int i = 1; i <= 10; ++i) {
      // Factory 1 gets floors 1 to 10 and factory 2 gets 11 to 20; for example f = 2, i = 3 gives
      // 13. EconomyTest::Floor() reverses this rule, so both have to change together.
      int id = (f - 1) * 10 + i;
      int grind = f == 1 ? (i <= 4 ? 1 : 2) : 20;
      int minutes = f == 1 ? minutes1[i - 1] : 10;
      text += std::to_string(id) + "\t" + std::to_string(f) + "\t" + std::to_string(grind) + "\t" +
              std::to_string(minutes) + "\t2\t1\n";
    }
  return text;
}

// Builds the table texts by name and returns them by value, so a test may replace entries without
// touching another test's set. The expected numbers in the tests come from these rows: achievement
// 103, for instance, has the goal 5 x 1 = 5. Change a row only together with the tests that use
// it.
inline std::map<std::string, std::string> DefaultTables() {
  // Neighbouring string literals are joined, so the skills of Bruno, split over two source lines,
  // read "2,3".
  return {
      {"units", "units\nUnitsID\tPart\n0\tK\n1\tM\n2\tB\n3\tT\n"},
      {"world", "worlds\nIndex\tWorldID\tMapName\tStartFactory\tEndFactory\n100\t1\tValley\t1\t2\n"},
      {"map", "maps\nIndex\tMapName\n1\tFactory_1_1\n2\tFactory_2_1\n"},
      {"floor", FloorTable()},
      {"product", "products\nID\tLevel\tCount\tStar\n1\t1\t2\t1\n2\t2\t6\t2\n3\t3\t12\t3\n"},
      {"upgrade",
       "research\nIndex\tWorldID\tUpgradeType\tName\tIcon\tDesc\tBaseCost\tProfit\tProfitType\tMax\tGrindRate"
       "\n"
       "11\t100\tCommon\tConveyor\ti\td\t10\t0.05\tConveyorSpeed\t10\t1.5\n"
       "12\t100\tCommon\tPrice\ti\td\t10\t0.05\tProductPrice\t10\t1\n"
       "13\t100\tCommon\tHands\ti\td\t10\t0.1\tEfficiency\t10\t1\n"
       "14\t0\tCommon\tGlobal price\ti\td\t10\t0.1\tProductPrice\t10\t1\n"
       "15\t101\tCommon\tConveyor 2\ti\td\t10\t0.05\tConveyorSpeed\t10\t1\n"
       "16\t0\tEpic\tAuto\ti\td\t5\t1\tAutoCollectTime\t5\t2.5\n"
       "17\t0\tEpic\tSpeed\ti\td\t5\t1\tBoostTime\t5\t2\n"
       "18\t99\tCommon\tCost cut\ti\td\t10\t0.1\tResearchCost\t5\t1\n"},
      {"boost",
       "boosts\nIndex\tBoostType\tMultiple\tTime\tIconStr\n1\tBoost_x2\t2\t300\tb2\n2\tBoost_x5\t5\t600\tb5\n"
       "3\tBoost_x10\t10\t60\tb10\n"},
      {"shop",
       "shop\nItemId\tUnLockType\tItemType\tParam\tValue\tDesc\n1\tDiamond\tTimeWarp\t10\t3600\t1 Hour Time "
       "Warp\n"
       "11\tDiamond\tBoost\t20\t1\t5 Minutes\n12\tDiamond\tBoost\t30\t2\t10 Minutes\n"},
      {"ceo",
       "ceos\nIndex\tName\tSkills\tProbability\tCost\tIcon\tDesc\tBuildingID\tBuildingName\n"
       "1\tAda\t1\t30\t10\tc1\td\t1\tb\n2\tBruno\t2,"
       "3\t0\t10\tc2\td\t1\tb\n3\tClara\t4\t70\t12\tc3\td\t2\tb\n"},
      {"ceoskill",
       "skills\nIndex\tCEOSkillType\tDesc\tAdd\n1\tProfits\tp {0}\t0.1\n2\tUpgradePrice1\tu {0}\t-0.04\n"
       "3\tAwayTime\ta {0}\t0.5\n4\tProfits\tp {0}\t0.05\n"},
      // No scripted missions and no tasks unless a test brings its own.
      {"mission",
       "missions\nMissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\tRewardValue"
       "\n"},
      {"task", "tasks\nTaskId\tTaskType\tCondition\n"},
      {"achievement",
       "achievements\nIndex\tWorldID\tAchievementType\tDesc\tProductID\tCondition\tProfit\tDifficulty\n"
       "101\t1\tProduct\tPack {0}\t1\t100\t2\t1.5\n102\t1\tProduct\tPack {0}\t0\t10\t0.5\t1\n"
       "103\t1\tProduct\tPack {0}\t3\t5\t1\t1\n201\t2\tProduct\tPack {0}\t0\t5\t3\t1\n"},
  };
}

template <typename Row>
void LoadRows(const std::string& name, const std::string& text) {
  D2TableMgr::LoadByTable<Row>(Row::cacheMap, D2TableMgr::LoadTableByText(name, text, 2, 3));
}

// Base of the economy tests. SetUp() prepares the surroundings but loads no table and starts no
// manager, which leaves a test room to edit tables_ and the preference store before it calls
// Boot(). The static accessors reach into the managers, so use them after Boot().
class EconomyTest : public GameTest {
 protected:
  void SetUp() override {
    // A new store for each test, so nothing saved by one test is read by the next.
    engine::PrefStore::Install(std::make_unique<engine::MemoryPrefStore>());
    // The manual clock takes microseconds, hence the factor of a million.
    auto clock = std::make_unique<engine::ManualClock>(kStartSeconds * 1000000);
    // The raw pointer has to be taken before the move, which leaves the unique_ptr empty. The
    // installed clock is then owned elsewhere and clock_ only steers it.
    clock_ = clock.get();
    engine::Clock::Install(std::move(clock));
    tables_ = DefaultTables();
    // The guide and the achievements answer the model as in the game; with no
    // window framework here, announcements only wait in their queue and toasts
    // show nowhere.
    app::InstallHooks();
    // Cleared after InstallHooks(), so that its installation cannot overwrite the nulls.
    EconomyHooks::openNewFloorWindow = nullptr;
    EconomyHooks::closeNewFloorWindow = nullptr;
    FeaturesHooks::showTip = nullptr;
  }

  // Loads the tables (as set in tables_) and initialises the managers in start-up order.
  void Boot() {
    // Tables come first, so that the managers find their rows when they initialise.
    LoadTables();
    InitManagers();
  }

  // The names have to match the keys of DefaultTables(): operator[] answers an unknown key by
  // inserting an empty text instead of failing.
  void LoadTables() {
    LoadRows<RefUnits>("units", tables_["units"]);
    LoadRows<RefWorld>("world", tables_["world"]);
    LoadRows<RefMap>("map", tables_["map"]);
    LoadRows<RefCEO>("ceo", tables_["ceo"]);
    LoadRows<RefCEOSkill>("ceoskill", tables_["ceoskill"]);
    LoadRows<RefBoost>("boost", tables_["boost"]);
    LoadRows<RefShop>("shop", tables_["shop"]);
    LoadRows<RefAchievement>("achievement", tables_["achievement"]);
    LoadRows<RefUpgrade>("upgrade", tables_["upgrade"]);
    LoadRows<RefFloor>("floor", tables_["floor"]);
    LoadRows<RefProduct>("product", tables_["product"]);
    LoadRows<RefMission>("mission", tables_["mission"]);
    LoadRows<RefTask>("task", tables_["task"]);
  }

  // The managers are singletons that outlive a single test, so each Init() has to bring its
  // manager back to what the fresh store and tables say. Keep the sequence in step with the game's
  // start-up when a manager is added.
  void InitManagers() {
    GradeMgr::Instance().Init();
    CurrencyMgr::Instance().Init();
    TimeMgr::Instance().Init();
    OfflineMgr::Instance().Init();
    GuideMgr::Instance().Init();
    ScoreMgr::Instance().Init();
    AchievementMgr::Instance().Init();
    MissionMgr::Instance().Init();
    UpgradeMgr::Instance().Init();
    CEOMgr::Instance().Init();
    BoostMgr::Instance().Init();
    ShopMgr::Instance().Init();
    FactoryMgr::Instance().Init();
    TaskMgr::Instance().Init();
  }

  // Moves the clock only. No manager is updated, unlike in RunFrames().
  void Advance(double seconds) { clock_->AdvanceSeconds(seconds); }
  // Frames of the factories' and boosts' per-frame steps, dt seconds each.
  void RunFrames(int count, float dt) {
    for (int i = 0; i < count; ++i) {
      // The clock moves first, so both updates see the time at the end of the frame. Boosts step
      // before factories, so a boost that runs out in a frame is handled before the factories take
      // their step.
      clock_->AdvanceSeconds(dt);
      BoostMgr::Instance().Update(dt);
      FactoryMgr::Instance().Update(dt);
    }
  }

  // The ID must belong to a loaded factory, 1 or 2 with the default tables, because the lookup
  // result is dereferenced directly.
  static FactoryInfo& Factory(int32_t id) { return *FactoryMgr::Instance().GetFactoryInfoFromID(id); }
  static FloorInfo& Floor(int32_t floorID) {
    // Ten floors per factory: floor 10 gives 9 / 10 + 1 = 1 and floor 11 gives 10 / 10 + 1 = 2.
    return *Factory((floorID - 1) / 10 + 1).GetFloorInfoFromID(floorID);
  }
  static CurrencyMgr& Currency() { return CurrencyMgr::Instance(); }
  // Writes the step to the preference store only; GuideMgr itself is not told.
  static void SetGuide(int32_t step) { engine::PrefStore::Current().SetInt("GUIDEID", step); }
  static std::string Saved(std::string_view key) {
    const engine::PrefValue* v = engine::PrefStore::Current().Find(key);
    if (!v) return "<none>";
    if (const int32_t* i = std::get_if<int32_t>(v)) return std::to_string(*i);
    if (const std::string* s = std::get_if<std::string>(v)) return *s;
    return "<float>";
  }

  // Not owned, and valid only while the clock from SetUp() stays installed.
  engine::ManualClock* clock_ = nullptr;
  // Table texts by name. Edits count only if made before Boot() or LoadTables().
  std::map<std::string, std::string> tables_;
};

// Messages of one identifier recorded by a spy, in order.
template <typename Spy>
std::vector<typename Spy::Message> Only(const Spy& spy, SendType type) {
  // The messages are copied, so the result is a snapshot: later messages do not appear in it, and
  // it stays usable after the spy is gone.
  std::vector<typename Spy::Message> out;
  for (const auto& m : spy.Messages())
    if (m.type == type) out.push_back(m);
  return out;
}

}  // namespace bw::test
