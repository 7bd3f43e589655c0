// The mission slots: which row or goal fills a slot, the targets sized to the
// income, progress by message and the global counters, collection and its
// refill, the badge count, saving, and damaged saves.
#include <set>
#include <string>
#include <vector>

#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "engine/random/random.h"
#include "features/mission_mgr.h"
#include "refdata/ref_mission.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

// Two floor missions of factory 1 ahead of a chain-wide one.
constexpr const char* kMissionTable =
    "missions\nMissionId\tMissionType\tMissionMethod\tFactorId\tCondition\tDesc\tRewardType\tRewardValue\n"
    "1\tReachFloor\tSingle\t1\t2\tOpen floor {1} in factory {0}\tDiamond\t5\n"
    "2\tReachFloor\tSingle\t1\t4\tOpen floor {1} in factory {0}\tDiamond\t7\n"
    "3\tReachFloorAny\tGlobal\t0\t3\tReach floor {0}\tDiamond\t9\n";

// Adds short ways to the three mission slots. Each test starts from BootWith, which leaves a fresh
// player at a chosen income; Reload stands in for a restart, since the slots are dropped from
// memory and read back from the store.
class MissionTest : public EconomyTest {
 protected:
  // The slots a new player gets at that income. The income reads 10 until the
  // factories first sum it, which is after the missions start up.
  void BootWith(const char* missions, double income = 0.0) {
    if (missions) tables_["mission"] = missions;
    Boot();
    // Boot has already filled and saved slots at another income. Wiping the store makes Reload
    // offer them anew, and the income has to be set before that because it sizes the goals.
    engine::PrefStore::Current().DeleteAll();
    FactoryMgr::Instance().TotalPerSecondIncome = income;
    Reload();
  }
  static MissionMgr& Missions() { return MissionMgr::Instance(); }
  // Requires an index from 0 to 2, since GetMissionInfo gives null beyond the slots.
  static MissionInfo& Slot(int32_t i) { return *Missions().GetMissionInfo(i); }
  static void Reload() {
    Missions().Clear();
    Missions().Init();
  }
  // The payload must hold exactly a MissionType, a double and an int32_t, because the bus checks
  // the types. The id names a factory; 0 is for types that have none.
  static void Add(MissionType type, double value, int32_t id = 0) {
    Send::SendMsg(SendType::MissionValueAdd, {type, value, id});
  }
  static std::vector<MissionType> Types() {
    std::vector<MissionType> types;
    for (const auto& slot : Missions().CurMissionList) types.push_back(slot->m_type);
    return types;
  }
};

TEST_F(MissionTest, AScriptedRowFillsASlotOnlyWhenNoSlotHasItsType) {
  BootWith(kMissionTable);
  // Row 2 is the first row still to offer and its type is taken: slot 1 is
  // generated, and with no income only play time can be, so slot 2 stays empty.
  EXPECT_EQ(Types(),
            (std::vector<MissionType>{MissionType::ReachFloor, MissionType::PlayTime, MissionType::Null}));
  EXPECT_EQ(Slot(0).m_dataID, 1);
  EXPECT_TRUE(Slot(2).IsEmpty());
  EXPECT_EQ(Missions().GetMissionData(1)->State(), MissionState::Doing);
  EXPECT_EQ(Missions().GetMissionData(2)->State(), MissionState::Idle);
  EXPECT_EQ(Saved("MissionDataID_0"), "1");
  // The states are saved as numbers: 1 while the row fills a slot and 2 once it is collected.
  EXPECT_EQ(Saved("MissionState_1"), "1");

  Add(MissionType::ReachFloor, 2, 1);
  ASSERT_TRUE(Slot(0).CanComplete());
  Slot(0).CompleteMission();
  // The collected slot takes row 2 at once; the empty one the next row, 3.
  EXPECT_EQ(Slot(0).m_dataID, 2);
  EXPECT_EQ(Slot(2).m_dataID, 3);
  EXPECT_EQ(Missions().GetMissionData(1)->State(), MissionState::Complete);
  EXPECT_EQ(Saved("MissionState_1"), "2");
}

TEST_F(MissionTest, AFloorMissionAlreadyReachedIsReadyWhenOffered) {
  BootWith(kMissionTable);
  // Floor 5 passes row 1's goal of 2 and also row 2's 4, but row 2 isn't in a slot yet, so the
  // count below is 1.
  Add(MissionType::ReachFloor, 5, 1);
  Add(MissionType::ReachFloorAny, 5);
  EXPECT_EQ(Missions().CompleteCount, 1);
  Slot(0).CompleteMission();
  // Row 2 (floor 4) and row 3 (floor 3) were reached before they were offered.
  EXPECT_TRUE(Slot(0).CanComplete());
  // The stored counter is taken over as it is and isn't cut to row 2's goal of 4.
  EXPECT_EQ(Slot(0).m_curValue, 5.0);
  EXPECT_TRUE(Slot(2).CanComplete());
  EXPECT_EQ(Missions().CompleteCount, 2);
}

TEST_F(MissionTest, CountersAreKeyedByTypeNameAndFactory) {
  BootWith(kMissionTable);
  struct Case {
    MissionType type;
    double value;
    int32_t id;
    const char* key;
    const char* saved;
  };
  // The cases run in order on one store. The second row's 2 leaves the 3 of the first in place,
  // and each UnlockFactory message adds one whatever its value, so 2 then 3 give a count of 1 and
  // 2.
  const Case cases[] = {
      {MissionType::ReachFloor, 3, 2, "ReachFloor_2", "3"},
      {MissionType::ReachFloor, 2, 2, "ReachFloor_2", "3"},    // a lower floor keeps the highest
      {MissionType::ReachFloor, 4.5, 1, "ReachFloor_1", "4"},  // whole, halves to even
      {MissionType::ReachFloorAny, 12, 0, "ReachFloorAny", "12"},
      {MissionType::UnlockFactory, 2, 2, "UnlockFactory", "1"},  // counts factories, not ids
      {MissionType::UnlockFactory, 3, 3, "UnlockFactory", "2"},
  };
  for (const Case& c : cases) {
    Add(c.type, c.value, c.id);
    EXPECT_EQ(Saved(c.key), c.saved) << c.key;
  }
  EXPECT_EQ(Saved("PlayTime"), "<none>") << "generated types keep no counter";
  EXPECT_EQ(Saved("ReachFloor"), "<none>");
}

TEST_F(MissionTest, WithNoIncomeOnlyPlayTimeIsGenerated) {
  BootWith(nullptr);
  // Earn and spend goals are sized from the income and would be 0 here, and play time may fill
  // only one slot, so the other two stay empty.
  EXPECT_EQ(Types(), (std::vector<MissionType>{MissionType::PlayTime, MissionType::Null, MissionType::Null}));
  EXPECT_EQ(Missions().GetMissionInfo(3), nullptr);
}

TEST_F(MissionTest, GeneratedGoalsAreSizedToTheIncome) {
  BootWith(nullptr, 10.0);
  std::set<int32_t> rewards;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random::Seed(seed);
    // A target of 0 marks a slot as empty. Without this, Reload would bring back the saved goals
    // and the new seed would change nothing.
    for (int i = 0; i < 3; ++i)
      engine::PrefStore::Current().SetString("MissionTarget_" + std::to_string(i), "0");
    Reload();
    const std::vector<MissionType> list = Types();
    const std::set<MissionType> types(list.begin(), list.end());
    ASSERT_EQ(types, (std::set<MissionType>{MissionType::PlayTime, MissionType::Earn, MissionType::Spend}));
    for (const auto& slot : Missions().CurMissionList) {
      // The draw r runs from 1 to 4 and sets both reward and target. For r = 1 the reward is 3,
      // play time 5 minutes, and cash 10 * 2 * 600 = 12000, which is 20 minutes at 10 per second;
      // r = 4 gives 6, 8 minutes and 30000.
      const int32_t r = slot->m_reward - 2;
      ASSERT_GE(r, 1);
      ASSERT_LE(r, 4);
      rewards.insert(slot->m_reward);
      // Play for 5 to 8 minutes; earn or spend 20 to 50 minutes of income.
      const double target = slot->m_type == MissionType::PlayTime ? r + 4 : 10.0 * (r + 1) * 600;
      EXPECT_EQ(slot->m_targetValue, target);
      EXPECT_EQ(slot->m_curValue, 0.0);
    }
  }
  // Forty seeds have to bring up every reward, so a range cut short at either end fails here.
  EXPECT_EQ(rewards, (std::set<int32_t>{3, 4, 5, 6}));
}

TEST_F(MissionTest, CashGainsAndPaymentsCountTowardEarnAndSpend) {
  BootWith(nullptr, 1.0);
  MissionInfo* earn = nullptr;
  MissionInfo* spend = nullptr;
  // Which slot gets which type is random, so the two are looked up by type.
  for (const auto& slot : Missions().CurMissionList) {
    if (slot->m_type == MissionType::Earn) earn = slot.get();
    if (slot->m_type == MissionType::Spend) spend = slot.get();
  }
  ASSERT_TRUE(earn && spend);
  Currency().AddCoin(250.5);
  Currency().AddCoin(100);
  Currency().MinusCoin(40);
  EXPECT_EQ(earn->m_curValue, 350.5);
  EXPECT_EQ(spend->m_curValue, 40.0);
  EXPECT_EQ(Saved("MissionCur_" + std::to_string(earn->MissionIndex)), "350")
      << "saved whole, halves to even";
  // The arm's price is set straight on the cash, so it counts as no payment.
  Currency().SetGold(1e12);
  ASSERT_TRUE(Factory(1).RoboticInfo->TryUpgrade());
  EXPECT_EQ(spend->m_curValue, 40.0);
}

TEST_F(MissionTest, CollectingPaysDiamondsRefillsAndAnnouncesOnlyCountChanges) {
  BootWith(nullptr);
  Currency().SetDiamond(0);
  const double target = Slot(0).m_targetValue;
  const int32_t reward = Slot(0).m_reward;
  BusSpy spy;
  Slot(0).CompleteMission();
  EXPECT_EQ(Currency().Diamond(), 0.0) << "not done yet";
  // Stops one minute short of the target, so nothing is ready yet and no tip may go out.
  for (int minute = 1; minute < target; ++minute) Add(MissionType::PlayTime, 1.0);
  EXPECT_TRUE(Only(spy, SendType::MissionTip).empty());
  EXPECT_EQ(Only(spy, SendType::MissionValueChange).size(), static_cast<size_t>(target - 1));
  Add(MissionType::PlayTime, 1.0);
  // One step past the target: the mission is already ready, so the count and the tip don't move
  // again.
  Add(MissionType::PlayTime, 1.0);
  EXPECT_EQ(Only(spy, SendType::MissionTip).size(), 1u) << "the count went from 0 to 1 once";
  EXPECT_EQ(Missions().CompleteCount, 1);

  Slot(0).CompleteMission();
  EXPECT_EQ(Currency().Diamond(), reward);
  EXPECT_EQ(Slot(0).m_type, MissionType::PlayTime) << "refilled at once, from 0";
  EXPECT_EQ(Slot(0).m_curValue, 0.0);
  EXPECT_EQ(Missions().CompleteCount, 0);
  EXPECT_EQ(Only(spy, SendType::MissionTip).size(), 2u);
  auto done = Only(spy, SendType::MissionComplete);
  ASSERT_EQ(done.size(), 1u);
  EXPECT_EQ(done[0].payload[0].As<int32_t>(), 0);
  Slot(0).CompleteMission();
  EXPECT_EQ(Currency().Diamond(), reward) << "a fresh mission pays nothing";
}

TEST_F(MissionTest, SlotsSurviveARestart) {
  BootWith(kMissionTable);
  // Raised after the slots were filled: the running play time goal keeps its target, and only the
  // empty slot can use the new income at the next Reload.
  FactoryMgr::Instance().TotalPerSecondIncome = 2.0;
  Add(MissionType::PlayTime, 1.0);
  Add(MissionType::PlayTime, 1.0);
  Add(MissionType::ReachFloor, 1, 1);
  const double target = Slot(1).m_targetValue;
  const int32_t reward = Slot(1).m_reward;
  Reload();
  const std::vector<MissionType> types = Types();
  EXPECT_EQ(types[0], MissionType::ReachFloor);
  EXPECT_EQ(types[1], MissionType::PlayTime);
  EXPECT_TRUE(types[2] == MissionType::Earn || types[2] == MissionType::Spend)
      << "an empty slot is filled again: with income now, an earn or spend goal";
  EXPECT_EQ(Slot(0).m_dataID, 1);
  EXPECT_EQ(Slot(0).m_curValue, 1.0);
  EXPECT_EQ(Slot(1).m_curValue, 2.0);
  EXPECT_EQ(Slot(1).m_targetValue, target);
  EXPECT_EQ(Slot(1).m_reward, reward);
}

TEST_F(MissionTest, ADamagedSlotIsDroppedAndRefilled) {
  struct Case {
    const char* what;
    int32_t dataID;
    int32_t type;
    const char* cur;
    const char* error;
  };
  const Case cases[] = {
      {"unknown row", 42, 0, "0", "MissionDataID_1 names no mission: 42"},
      {"unknown type", 0, 7, "0", "MissionType_1 holds no generated mission type: 7"},
      {"scripted type", 0, 2, "0", "MissionType_1 holds no generated mission type: 2"},
      {"negative progress", 0, 100, "-3", "MissionCur_1 holds a negative progress: -3"},
      {"no number", 0, 100, "lots", "MissionTarget_1 or MissionCur_1 holds no number"},
  };
  BootWith(nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ExpectError(c.error);
    Missions().Clear();
    auto& store = engine::PrefStore::Current();
    store.SetInt("MissionDataID_1", c.dataID);
    store.SetInt("MissionType_1", c.type);
    // Target and reward are sound in each case, so just the field the case damages can be refused.
    store.SetString("MissionTarget_1", "6");
    store.SetString("MissionCur_1", c.cur);
    store.SetInt("MissionReward_1", 4);
    Missions().Init();
    // Slot 0 took play time; the dropped slot finds nothing else at no income.
    EXPECT_EQ(Types(),
              (std::vector<MissionType>{MissionType::PlayTime, MissionType::Null, MissionType::Null}));
    // The dropped slot is emptied in the store as well, so the next start doesn't meet the same
    // damage.
    EXPECT_EQ(Saved("MissionDataID_1"), "0");
    EXPECT_EQ(Saved("MissionTarget_1"), "0");
  }
}

TEST_F(MissionTest, ASavedRowStateOutsideTheEnumerationReadsIdle) {
  ExpectError("MissionState_1 holds no mission state: 9");
  // Has to be saved before BootWith: the start inside it reads the state and logs the error, and
  // only then is the store wiped.
  engine::PrefStore::Current().SetInt("MissionState_1", 9);
  BootWith(kMissionTable);
  EXPECT_EQ(Slot(0).m_dataID, 1);
}

TEST_F(MissionTest, DescriptionsAreTheRowsOrTheGeneratedTypes) {
  BootWith(kMissionTable);
  // The placeholders come back unfilled; putting in factory and floor is left to the caller.
  EXPECT_EQ(Slot(0).GetDesc(), "Open floor {1} in factory {0}");
  EXPECT_EQ(Slot(1).GetDesc(), "Play for {0}m");
  EXPECT_EQ(Slot(2).GetDesc(), "");
}

}  // namespace
}  // namespace bw::test
