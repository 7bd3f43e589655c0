// The ad buttons: the reward comes only from an ad watched to the end, later
// on the frame loop; a closed ad or none ready leaves the game as it was.
#include "actions/rewarded_ad.h"

#include <functional>
#include <iterator>
#include <string>
#include <tuple>

#include "actions/floor_actions.h"
#include "actions/research_actions.h"
#include "actions_fixture.h"
#include "services/services_hooks.h"

namespace bw::test {
namespace {

using actions::ActionResult;
using actions::ActionStatus;
using T = ActionsTest;

// One ad button. setup brings the game to where the button is offered, press uses it, and shown is
// the answer expected once an ad starts. rewarded reads the current game state each time it is
// called, so the test can ask both before and after the ad ends.
struct Placement {
  const char* name;
  std::function<void()> setup;
  std::function<ActionResult()> press;
  const char* shown;
  std::function<bool()> rewarded;
};

// The tests address these rows by index, and the range below follows the array's size, so a new
// row gets all three endings without further changes.
const Placement kPlacements[] = {
    {"SkipTime", [] { T::StartSecondFloorBuild(); }, [] { return actions::SkipBuildByAd(2); },
     "ad=SkipTime shown", [] { return T::Floor(2).State == FloorState::CompleteCutDown; }},
    {"ResetFloor", [] { T::Floor(1).SetLevel(25); }, [] { return actions::ResetFloor(1); },
     "ad=ResetFloor shown", [] { return T::Floor(1).PrestigeLv() == 1; }},
    {"UpgradeResearch", [] {}, [] { return actions::FreeResearch(12); }, "ad=UpgradeResearch shown",
     [] { return T::Research(12).Lv() == 1; }},
};

enum class Ending { Watched, Closed, NoneReady };

// Supplies the last part of the test name, so the three results must stay distinct.
const char* EndingName(Ending e) {
  return e == Ending::Watched ? "Watched" : e == Ending::Closed ? "Closed" : "NoneReady";
}

class RewardedAdTest : public ActionsTest, public testing::WithParamInterface<std::tuple<size_t, Ending>> {};

// Runs every button against every ending. A press alone must never grant the reward, whichever
// ending follows.
TEST_P(RewardedAdTest, AnAdButtonGrantsItsRewardOnlyForAnAdWatchedToTheEnd) {
  const Placement& p = kPlacements[std::get<0>(GetParam())];
  const Ending ending = std::get<1>(GetParam());
  BootPastTutorial();
  p.setup();
  int toasts = 0;
  // Counts the "no ad" tips: one is expected when no ad is ready and none otherwise.
  ServicesHooks::showNoAdTip = [&toasts] { ++toasts; };
  platform::LocalAdService& ads = InstallAds(5.0);
  // Has to be set before the button is pressed, since the answer depends on it.
  if (ending == Ending::NoneReady) ads.SetReadiness(platform::LocalAdService::Readiness::NotReady);
  // Taken after setup, so that the comparison covers only what the press and the ad do.
  const Snapshot before = Take();

  ActionResult result = p.press();
  EXPECT_FALSE(p.rewarded()) << "granted before the ad ended";
  switch (ending) {
    case Ending::Watched:
      EXPECT_EQ(result.text, p.shown);
      // The ad lasts 5 seconds. Stopping at 4.9 shows that the reward is still held back, and the
      // remaining 0.1 completes the countdown.
      ads.Advance(4.9);
      EXPECT_FALSE(p.rewarded()) << "granted before the countdown ran out";
      ads.Advance(0.1);
      EXPECT_TRUE(p.rewarded());
      break;
    case Ending::Closed:
      EXPECT_EQ(result.text, p.shown);
      ASSERT_TRUE(ads.Close());
      // Twice the ad's length, so that a reward still waiting on the countdown would show up.
      ads.Advance(10.0);
      EXPECT_TRUE(Take() == before) << "a closed ad changed the game";
      break;
    case Ending::NoneReady:
      EXPECT_EQ(result.status, ActionStatus::Refused);
      EXPECT_EQ(result.text, "No Ad Ready!");
      ads.Advance(10.0);
      EXPECT_TRUE(Take() == before) << "no ad, yet the game changed";
      EXPECT_TRUE(ads.requests().empty()) << "the service was asked anyway";
      break;
  }
  EXPECT_EQ(toasts, ending == Ending::NoneReady ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(PlacementsAndEndings, RewardedAdTest,
                         testing::Combine(testing::Range<size_t>(0, std::size(kPlacements)),
                                          testing::Values(Ending::Watched, Ending::Closed,
                                                          Ending::NoneReady)),
                         [](const testing::TestParamInfo<RewardedAdTest::ParamType>& info) {
                           // Gives names such as SkipTimeClosed; three buttons and three endings
                           // make nine tests.
                           return std::string(kPlacements[std::get<0>(info.param)].name) +
                                  EndingName(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace bw::test
