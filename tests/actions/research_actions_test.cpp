// Research bought in its own currency, or one level for an ad.
#include "actions/research_actions.h"

#include "actions_fixture.h"

namespace bw::test {
namespace {

using actions::ActionResult;

// Research 12 costs 19 stars and research 16 costs 5 diamonds. The game holds exactly these
// amounts, so both balances reach zero only if each entry is charged in its own currency.
TEST_F(ActionsTest, ResearchIsPaidInStarsOrDiamonds) {
  BootPastTutorial();
  Currency().SetStar(19);
  AddDiamonds(5);
  for (int32_t index : {12, 16}) {  // common, epic
    SCOPED_TRACE(index);
    ActionResult result = actions::BuyResearch(index);
    EXPECT_EQ(result.text, index == 12 ? "paid=19 level=1" : "paid=5 level=1");
    EXPECT_EQ(Research(index).Lv(), 1);
  }
  EXPECT_EQ(Currency().Star(), 0.0);
  EXPECT_EQ(Currency().Diamond(), 0.0);
}

// With no stars, research 12 at 19 stars is out of reach, which is what makes the free level
// available. The star balance must still be zero afterwards.
TEST_F(ActionsTest, AnUnaffordableCommonEntryGivesALevelForAnAd) {
  BootPastTutorial();
  platform::LocalAdService& ads = InstallAds();
  BusSpy spy;
  ActionResult result = actions::FreeResearch(12);
  EXPECT_EQ(result.text, "ad=UpgradeResearch shown");
  // Finishes the ad; the level is granted here and not by the button press.
  ads.Advance(0.0);
  EXPECT_EQ(Research(12).Lv(), 1);
  EXPECT_EQ(Currency().Star(), 0.0);
  EXPECT_FALSE(Only(spy, SendType::ResearchRefresh).empty());
}

}  // namespace
}  // namespace bw::test
