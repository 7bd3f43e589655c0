// The floor controls that go through: what each pays and where it leaves the floor.
#include "actions/floor_actions.h"

#include "actions_fixture.h"

namespace bw::test {
namespace {

using actions::ActionResult;

// Plain Boot leaves floor 1 closed, which the tests that start past the tutorial cannot offer.
// Opening it must also leave one entry in the new-floor queue, naming floor 1.
TEST_F(ActionsTest, UnlockOpensTheFreeFirstFloorAndAnnouncesIt) {
  Boot();
  ActionResult result = actions::UnlockFloor(1);
  EXPECT_TRUE(result.IsOk());
  EXPECT_EQ(result.paid, 0.0);
  EXPECT_EQ(result.text, "paid=0 state=Unlock level=1");
  ASSERT_EQ(NewFloorQueue::Instance().Pending().size(), 1u);
  EXPECT_EQ(NewFloorQueue::Instance().Pending().front().Index, 1);
}

// The 16000 cash covers two equal payments of 8000, one to start the build and one to open the
// finished floor, so the balance ends at zero. Between them the floor stays at level 0.
TEST_F(ActionsTest, ABuildIsPaidWhenItStartsAndWhenItIsDone) {
  BootPastTutorial();
  AddCash(16000);
  ActionResult start = actions::UnlockFloor(2);
  EXPECT_EQ(start.paid, 8000.0);
  EXPECT_EQ(start.text, "paid=8000 state=WaitCutDown level=0");
  // The build takes 180 seconds. Its state is looked at only after both the clock jump and two
  // frames of one second each.
  Advance(180);
  RunFrames(2, 1.0f);
  ASSERT_EQ(Floor(2).State, FloorState::CompleteCutDown);
  ActionResult finish = actions::UnlockFloor(2);
  EXPECT_EQ(finish.paid, 8000.0);
  EXPECT_EQ(finish.text, "paid=8000 state=Unlock level=1");
  EXPECT_EQ(Currency().Gold(), 0.0);
}

// The price is 5 for every whole minute left plus 5. One second into a 180-second build 179
// seconds remain, which is two whole minutes, so 2 * 5 + 5 = 15. After 121 seconds 59 remain, no
// whole minute, so only the 5 is due.
TEST_F(ActionsTest, SkippingByDiamondsPaysFiveAWholeMinuteLeftAndFive) {
  BootPastTutorial();
  AddCash(1e9);
  AddDiamonds(100);
  struct Case {
    int32_t floorID;
    double secondsBuilt;  // of a 3-minute build
    double price;
  };
  for (const Case& c : {Case{2, 1, 15}, Case{3, 121, 5}}) {
    SCOPED_TRACE(c.floorID);
    ASSERT_TRUE(actions::UnlockFloor(c.floorID).IsOk());
    Advance(c.secondsBuilt);
    const double diamonds = Currency().Diamond();
    ActionResult result = actions::SkipBuildByDiamonds(c.floorID);
    EXPECT_EQ(result.paid, c.price);
    EXPECT_EQ(Currency().Diamond(), diamonds - c.price);
    EXPECT_EQ(Floor(c.floorID).State, FloorState::CompleteCutDown);
    // Also opens floor 2, without which floor 3 would not be the factory's next floor to build on
    // the second pass.
    ASSERT_TRUE(actions::UnlockFloor(c.floorID).IsOk());  // the final payment
  }
}

TEST_F(ActionsTest, SkippingByAdCostsNoDiamonds) {
  BootPastTutorial();
  StartSecondFloorBuild();
  AddDiamonds(100);
  platform::LocalAdService& ads = InstallAds();
  ActionResult result = actions::SkipBuildByAd(2);
  EXPECT_EQ(result.text, "ad=SkipTime shown");
  EXPECT_EQ(Floor(2).State, FloorState::WaitCutDown) << "skipped before the ad was watched";
  // The reward arrives while the ad service is advanced, not inside SkipBuildByAd, so even an ad
  // with no time left to run needs this call.
  ads.Advance(0.0);
  EXPECT_EQ(Floor(2).State, FloorState::CompleteCutDown);
  EXPECT_EQ(Currency().Diamond(), 100.0);
}

TEST_F(ActionsTest, UpgradePaysTheLevelUp) {
  BootPastTutorial();
  AddCash(120);
  BusSpy spy;
  ActionResult result = actions::UpgradeFloor(1);
  EXPECT_EQ(result.paid, 120.0);
  EXPECT_EQ(result.text, "paid=120 level=2");
  EXPECT_EQ(Currency().Gold(), 0.0);
  EXPECT_FALSE(Only(spy, SendType::FloorUpgrade).empty());
}

// Level 25 is the floor's maximum, where the reset is offered. Watching the ad trades it for level
// 1 and raises the prestige level to 1.
TEST_F(ActionsTest, ResetStartsTheFloorsNextStageAtLevelOne) {
  BootPastTutorial();
  Floor(1).SetLevel(25);
  platform::LocalAdService& ads = InstallAds();
  BusSpy spy;
  ActionResult result = actions::ResetFloor(1);
  EXPECT_EQ(result.text, "ad=ResetFloor shown");
  ads.Advance(0.0);
  EXPECT_EQ(Floor(1).Level(), 1);
  EXPECT_EQ(Floor(1).PrestigeLv(), 1);
  EXPECT_FALSE(Only(spy, SendType::RefreshFloorView).empty());
}

}  // namespace
}  // namespace bw::test
