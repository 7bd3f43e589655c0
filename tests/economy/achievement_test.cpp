/*
 * Sends packing messages over the bus and checks how achievement rows count, become collectable,
 * pay out and are saved. Pack() makes the progress and Achievement() finds the row to inspect.
 * Reaching a goal only announces the row; its profit counts after Complete() is called on it.
 * Swapped tables and stored states have to be in place before Boot(), because the managers start
 * from them.
 */
#include "core/bus/bus_spy.h"
#include "economy/economy_fixture.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

// Looks a row up by its table index. An unknown index records a test failure and returns the first
// row, so the caller still gets a valid reference as long as the list is not empty.
AchievementData& Achievement(int32_t index) {
  for (AchievementData* data : AchievementMgr::Instance().AllData())
    if (data->refAchievement->Index == index) return *data;
  ADD_FAILURE() << "no achievement " << index;
  return *AchievementMgr::Instance().AllData().front();
}

// Sends one message per product, each with an amount of 1, so a goal is reached step by step
// rather than jumped over by one large amount.
void Pack(int32_t level, int32_t count, int32_t factoryID) {
  for (int32_t i = 0; i < count; ++i)
    Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, level, int32_t{1}, factoryID});
}

TEST_F(EconomyTest, AchievementGoalIsDifficultyTimesConditionInSinglePrecision) {
  tables_["achievement"] =
      "a\nIndex\tWorldID\tAchievementType\tDesc\tProductID\tCondition\tProfit\tDifficulty\n"
      "1\t1\tProduct\td\t0\t100\t1\t1.5\n2\t1\tProduct\td\t0\t3\t1\t1.15\n3\t1\tProduct\td\t0\t10\t1\t0.7\n";
  Boot();
  // Condition 100 times Difficulty 1.5.
  EXPECT_EQ(Achievement(1).GetCondition(), 150);
  EXPECT_EQ(Achievement(2).GetCondition(), 3);  // 3.45 truncated
  EXPECT_EQ(Achievement(3).GetCondition(), 7);  // 7 in single precision, 6.99... in double
}

TEST_F(EconomyTest, PackedProductsCountForTheirLevelAndFactoryUpToTheGoal) {
  Boot();
  BusSpy spy;
  Pack(3, 7, 1);
  EXPECT_EQ(Achievement(103).CurValue(), 5);  // level 3 only, stops at its goal of 5
  EXPECT_EQ(Achievement(102).CurValue(), 7);  // every level
  EXPECT_EQ(Achievement(101).CurValue(), 0);  // level 1 only
  EXPECT_EQ(Achievement(201).CurValue(), 0);  // another factory
  // Only row 103 is done, at 5 of 5. The two products past its goal announce nothing more, and row
  // 102 stands at 7 of 10.
  EXPECT_EQ(Only(spy, SendType::AchievementCanComplete).size(), 1u);
  Pack(1, 5, 1);
  EXPECT_EQ(Achievement(101).CurValue(), 5);
  EXPECT_EQ(Achievement(102).CurValue(), 10);
  // Five more products bring row 102 to 10 of 10, the second announcement; row 101 has 5 of its
  // 150.
  EXPECT_EQ(Only(spy, SendType::AchievementCanComplete).size(), 2u);
  Pack(1, 1, 9);  // a factory without achievements
  // A wrongly typed amount is logged by the send and by the handler, which counts nothing.
  Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, 1.0, int32_t{1}, int32_t{1}});
  test::ExpectError("Send: AddAchievement carries (AchievementType, double, int, int), declared");
  test::ExpectError("AchievementMgr.OnAddAchievement: payload argument 1 is double, expected int");
  EXPECT_EQ(Achievement(101).CurValue(), 5);
  EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 2);
  // The badge counts only the current factory.
  Pack(2, 5, 2);
  EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 2);
  FactoryMgr::Instance().SetCurFactoryID(2);
  // With factory 2 current, only row 201 counts, at 5 of 5; rows 102 and 103 belong to factory 1.
  EXPECT_EQ(AchievementMgr::Instance().GetCanCompleteCount(), 1);
}

TEST_F(EconomyTest, CollectedAchievementsRaiseTheFactorysFloorProfit) {
  Boot();
  ASSERT_TRUE(Floor(1).TryUnlock(false));
  double gain = Floor(1).gain;
  EXPECT_EQ(AchievementMgr::Instance().GetProfit(1), 0.0f);
  Achievement(103).Complete();  // not reached yet: nothing
  EXPECT_EQ(Achievement(103).State(), AchievementState::Doing);

  Pack(3, 5, 1);
  // The spy starts after the packing, so it records only what collecting the row sends.
  BusSpy spy;
  Achievement(103).Complete();
  EXPECT_EQ(Achievement(103).State(), AchievementState::Complete);
  EXPECT_EQ(Saved("AchievementState_103"), "3");
  EXPECT_EQ(AchievementMgr::Instance().GetProfit(1), 1.0f);
  EXPECT_EQ(Only(spy, SendType::AchievementProfitChange).size(), 1u);
  EXPECT_EQ(Only(spy, SendType::RefreshAllFloorGain).size(), 1u);
  Achievement(103).Complete();  // once only
  EXPECT_EQ(Only(spy, SendType::RefreshAllFloorGain).size(), 1u);
  // A multiplier of 1 changes nothing; the floor only ever keeps a larger one.
  Floor(1).RefreshProfit();
  EXPECT_EQ(Floor(1).gain, gain);

  // Row 101 needs 100 x 1.5 = 150 level 1 products. They also fill row 102, but that one is never
  // collected, so its 0.5 stays out of the profit.
  Pack(1, 150, 1);
  Achievement(101).Complete();
  // 1 from row 103 plus 2 from row 101.
  EXPECT_EQ(AchievementMgr::Instance().GetProfit(1), 3.0f);
  EXPECT_EQ(Floor(1).gain, gain);  // until the floor re-reads its bonuses
  Floor(1).RefreshProfit();
  EXPECT_EQ(Floor(1).achieveProfit, 3.0f);
  EXPECT_EQ(Floor(1).gain, 3 * gain);
  // Floor 11 is in factory 2, where nothing has been collected, so its factor stays 1.
  EXPECT_EQ(Floor(11).achieveProfit, 1.0f);
}

TEST_F(EconomyTest, AchievementProgressIsSavedOnSaveGameAndReloaded) {
  engine::PrefStore::Current().SetInt("AchievementState_201", 3);
  engine::PrefStore::Current().SetInt("AchievementState_103", 2);
  // 7 is not a known state: the row starts as Doing and the key is named in an error.
  engine::PrefStore::Current().SetInt("AchievementState_101", 7);
  Boot();
  EXPECT_EQ(AchievementMgr::Instance().GetProfit(2), 3.0f);  // a collected row counts from the start
  EXPECT_EQ(Achievement(103).State(), AchievementState::Skip);
  EXPECT_EQ(Achievement(101).State(), AchievementState::Doing);
  test::ExpectError("AchievementState_101");
  Pack(3, 2, 1);
  EXPECT_EQ(Achievement(103).CurValue(), 0);  // skipped rows do not progress
  EXPECT_EQ(Achievement(102).CurValue(), 2);
  // Progress stays in memory until SaveGame, so the key does not exist yet.
  EXPECT_EQ(Saved("AchievementCurValue_102"), "<none>");
  Send::SendMsg(SendType::SaveGame);
  EXPECT_EQ(Saved("AchievementCurValue_102"), "2");
  EXPECT_EQ(Saved("AchievementCurValue_101"), "0");
}

TEST_F(EconomyTest, WorldChangeSkipsWhatIsLeftOfEarlierFactories) {
  Boot();
  Pack(3, 5, 1);
  Achievement(103).Complete();
  Send::SendMsg(SendType::WorldChange, {int32_t{2}});
  EXPECT_EQ(Achievement(101).State(), AchievementState::Skip);
  EXPECT_EQ(Saved("AchievementState_101"), "2");
  EXPECT_EQ(Achievement(103).State(), AchievementState::Complete);
  EXPECT_EQ(Achievement(201).State(), AchievementState::Doing);
  // 200 products would pass the goal of 150 if the skipped row still counted.
  Pack(1, 200, 1);
  EXPECT_FALSE(Achievement(101).CanComplete());
  EXPECT_EQ(AchievementMgr::Instance().GetProfit(1), 1.0f);
}

}  // namespace
}  // namespace bw::test
