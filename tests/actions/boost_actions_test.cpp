/*
 * Starts two boosts in one game, so the second answer, 7, is the total after both.
 */
#include "actions/boost_actions.h"

#include "actions_fixture.h"

namespace bw::test {
namespace {

TEST_F(ActionsTest, StartedBoostsAddTheirMultipliers) {
  BootPastTutorial();
  EXPECT_EQ(actions::StartBoost(1).text, "boostMul=2");
  EXPECT_EQ(actions::StartBoost(2).text, "boostMul=7");
}

}  // namespace
}  // namespace bw::test
