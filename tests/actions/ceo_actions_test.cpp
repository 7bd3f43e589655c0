// Hiring and levelling CEOs for diamonds.
#include "actions/ceo_actions.h"

#include "actions_fixture.h"

namespace bw::test {
namespace {

using actions::ActionResult;

// The 60 diamonds are exactly 20 + 40, so the balance must end at zero. The final loop expects
// level 1 for each entry in the list, so these three hires must take a different CEO each time.
TEST_F(ActionsTest, TheFirstHireIsFreeAndEachNextCostsTwentyMore) {
  BootPastTutorial();
  EXPECT_EQ(actions::HireCEO().text, "ceo=1 paid=0");
  AddDiamonds(60);
  for (double price : {20.0, 40.0}) {
    ActionResult result = actions::HireCEO();
    EXPECT_EQ(result.paid, price);
    EXPECT_THAT(result.text, testing::EndsWith(" paid=" + engine::ToText(price)));
  }
  EXPECT_EQ(Currency().Diamond(), 0.0);
  for (const auto& info : CEOMgr::Instance().InfoList()) EXPECT_EQ(info->Lv(), 1);
}

TEST_F(ActionsTest, AHiredCeoLevelsUpForItsPrice) {
  BootPastTutorial();
  actions::HireCEO();
  AddDiamonds(10);
  // Created after the hire, so that a message sent by hiring cannot satisfy the check for the
  // upgrade's own message.
  BusSpy spy;
  EXPECT_EQ(actions::UpgradeCEO(1).text, "level=2 paid=10");
  EXPECT_EQ(Currency().Diamond(), 0.0);
  EXPECT_FALSE(Only(spy, SendType::CEOUpgrade).empty());
}

}  // namespace
}  // namespace bw::test
