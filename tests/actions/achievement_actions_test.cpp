/*
 * Checks that an achievement reached through five product messages can be collected, ends Complete
 * and announces a profit change.
 */
#include "actions/achievement_actions.h"

#include "actions_fixture.h"

namespace bw::test {
namespace {

TEST_F(ActionsTest, AReachedAchievementIsCollectedForItsProfit) {
  BootPastTutorial();
  for (int i = 0; i < 5; ++i)
    Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, int32_t{3}, int32_t{1}, int32_t{1}});
  // Created after the setup messages, so it watches only the collecting.
  BusSpy spy;
  EXPECT_EQ(actions::CollectAchievement(103).text, "profit=1");
  EXPECT_EQ(Achievement(103).State(), AchievementState::Complete);
  EXPECT_FALSE(Only(spy, SendType::AchievementProfitChange).empty());
}

}  // namespace
}  // namespace bw::test
