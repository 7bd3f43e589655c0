// Every control that says no: refused with the control's own text when it is
// on screen, unavailable when it is not there at all, and in both cases the
// game is left exactly as it was.
#include <ostream>

#include "actions/achievement_actions.h"
#include "actions/ceo_actions.h"
#include "actions/factory_actions.h"
#include "actions/floor_actions.h"
#include "actions/new_floor_actions.h"
#include "actions/research_actions.h"
#include "actions/shop_actions.h"
#include "actions_fixture.h"

namespace bw::test {
namespace {

using actions::ActionResult;
using actions::ActionStatus;
using T = ActionsTest;

// Chooses which boot the test runs before the case's own setup.
enum class Start {
  // A fresh save in the tutorial's first step.
  NewPlayer,
  // Past the tutorial, factory 1's first floor open and counted.
  PastTutorial,
};

// One control that must say no. The test boots the game as start asks, runs setup, then runs
// action and compares the answer with status and text. The name becomes part of the test's name,
// so it has to be unique and made of letters, digits or underscores.
struct Case {
  const char* name;
  Start start;
  // Gets the fixture because some setups call Advance and RunFrames on it. It returns void, which
  // the fatal assertions used inside some setups require.
  void (*setup)(T&);
  // A plain function pointer, so a lambda in the table cannot capture anything; the IDs it needs
  // are written into its body.
  ActionResult (*action)();
  ActionStatus status;
  // The whole answer, compared for equality and not as a fragment.
  const char* text;
};

// GoogleTest prints a parameter through this operator. Without it a failing case would be shown as
// raw bytes, pointers included. It has to stay in the namespace of Case to be found.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

// For cases whose boot already gives the right state. The test calls setup without a null check,
// so a row needs a function here even when there is nothing to do.
void Nothing(T&) {}
void SecondFloorBuilding(T&) { T::StartSecondFloorBuild(); }
// Runs the whole 180-second build and leaves floor 2 waiting for its final payment. The cash left
// over does not cover that payment, which FinalPaymentWithoutCash depends on, and no build is
// running any more, which SkipByAdFinishedBuild depends on.
void SecondFloorBuilt(T& t) {
  T::StartSecondFloorBuild();
  t.Advance(180);
  t.RunFrames(2, 1.0f);
}
// Level 25 is the last one: an upgrade from here answers Max.
void FirstFloorAtMax(T&) { T::Floor(1).SetLevel(25); }
// Factory 2 where each of its controls would act, seen from factory 1: its
// panels are not on screen, so none of them acts.
void Rich(T&) {
  // Far more than the controls cost, so that a lack of money cannot be what stops them.
  T::AddCash(1e30);
  T::AddDiamonds(1e6);
}
// Starts the build of floor 11, which belongs to factory 2. Factory 2 is made current only while
// the build starts, and factory 1 is put back afterwards because the cases need floor 11 off
// screen. The money has to come first, since starting a build is paid for.
void SecondFactoryBuilding(T& t) {
  Rich(t);
  FactoryMgr::Instance().SetCurFactoryID(2);
  T::Floor(11).TryUnlock(false);
  FactoryMgr::Instance().SetCurFactoryID(1);
  // Makes sure that a build really is running. Otherwise a skip could be turned down for having
  // nothing to skip, and not for being in the other factory.
  ASSERT_EQ(T::Floor(11).State, FloorState::WaitCutDown);
}
// Continues from the running build, again with factory 2 current only for the call. Floor 2 waits
// for a final payment after a skip, but floor 11 is expected to be open straight away, as the last
// check states.
void SecondFactoryOpen(T& t) {
  SecondFactoryBuilding(t);
  FactoryMgr::Instance().SetCurFactoryID(2);
  T::Floor(11).TrySkipUnlockTime(UnLockType::AD);
  FactoryMgr::Instance().SetCurFactoryID(1);
  ASSERT_EQ(T::Floor(11).State, FloorState::Unlock);
}
// At level 25 with no reset used, floor 11 would offer its reset if it were on screen, so only the
// current factory stands in the way.
void SecondFactoryAtMax(T& t) {
  SecondFactoryOpen(t);
  T::Floor(11).SetLevel(25);
}
// Sets the levels directly instead of hiring, so the case needs no diamonds. A level of 1 is
// enough to count as hired.
void AllCeosHired(T&) {
  for (const auto& info : CEOMgr::Instance().InfoList()) info->SetLv(1);
}

// Short names for the two answers, so that the rows of the table stay readable.
constexpr auto kUnavailable = ActionStatus::Unavailable;
constexpr auto kRefused = ActionStatus::Refused;

// Each setup removes every other reason to say no, so a row tests one condition.
// ShopWithoutDiamonds holds 9, one less than item 1 costs. HireWithoutDiamonds first uses up the
// free hire, so the next one costs 20. FreeResearchAffordable holds exactly the 19 stars that
// research 12 costs, and so loses the free level. NextWithNoFloorOpen and NextDuringTutorial give
// the same text, but the second has its first floor open and is held back by the tutorial. Prices
// in the texts, such as 48 for the arm, are checked along with the wording.
const Case kCases[] = {
    // The factory panel's build buttons.
    {"UnlockNoFloor", Start::PastTutorial, Nothing, [] { return actions::UnlockFloor(99); }, kUnavailable,
     "no floor 99"},
    {"UnlockNotNextFloor", Start::PastTutorial, Nothing, [] { return actions::UnlockFloor(3); }, kUnavailable,
     "floor 3 is not its factory's next floor to build (state=Lock level=0)"},
    {"UnlockOpenFloor", Start::PastTutorial, Nothing, [] { return actions::UnlockFloor(1); }, kUnavailable,
     "floor 1 is not its factory's next floor to build (state=Unlock level=1)"},
    {"UnlockWhileBuilding", Start::PastTutorial, SecondFloorBuilding, [] { return actions::UnlockFloor(2); },
     kUnavailable, "floor 2 is being built: skip the build or wait for it"},
    {"UnlockOtherFactory", Start::PastTutorial, Rich, [] { return actions::UnlockFloor(11); }, kUnavailable,
     "floor 11 of factory 2 is not on screen: the current factory is 1"},
    {"UnlockWithoutCash", Start::PastTutorial, Nothing, [] { return actions::UnlockFloor(2); }, kRefused,
     "Not much cash"},
    {"FinalPaymentWithoutCash", Start::PastTutorial, SecondFloorBuilt, [] { return actions::UnlockFloor(2); },
     kRefused, "Not much cash"},
    {"SkipByDiamondsNoBuild", Start::PastTutorial, Nothing, [] { return actions::SkipBuildByDiamonds(2); },
     kUnavailable, "floor 2 has no build running"},
    {"SkipByAdNoBuild", Start::PastTutorial, Nothing, [] { return actions::SkipBuildByAd(2); }, kUnavailable,
     "floor 2 has no build running"},
    {"SkipByAdFinishedBuild", Start::PastTutorial, SecondFloorBuilt, [] { return actions::SkipBuildByAd(2); },
     kUnavailable, "floor 2 has no build running"},
    {"SkipByAdOtherFactory", Start::PastTutorial, SecondFactoryBuilding,
     [] { return actions::SkipBuildByAd(11); }, kUnavailable,
     "floor 11 of factory 2 is not on screen: the current factory is 1"},
    {"SkipByDiamondsOtherFactory", Start::PastTutorial, SecondFactoryBuilding,
     [] { return actions::SkipBuildByDiamonds(11); }, kUnavailable,
     "floor 11 of factory 2 is not on screen: the current factory is 1"},
    {"SkipWithoutDiamonds", Start::PastTutorial, SecondFloorBuilding,
     [] { return actions::SkipBuildByDiamonds(2); }, kRefused, "Not much diamonds"},
    // The floor panel and the reset window.
    {"UpgradeNoFloor", Start::PastTutorial, Nothing, [] { return actions::UpgradeFloor(0); }, kUnavailable,
     "no floor 0"},
    {"UpgradeClosedFloor", Start::PastTutorial, Nothing, [] { return actions::UpgradeFloor(2); },
     kUnavailable, "floor 2 is not open"},
    {"UpgradeOtherFactory", Start::PastTutorial, SecondFactoryOpen, [] { return actions::UpgradeFloor(11); },
     kUnavailable, "floor 11 of factory 2 is not on screen: the current factory is 1"},
    {"UpgradeWithoutCash", Start::PastTutorial, Nothing, [] { return actions::UpgradeFloor(1); }, kRefused,
     "not enough cash for 120"},
    {"UpgradeAtMax", Start::PastTutorial, FirstFloorAtMax, [] { return actions::UpgradeFloor(1); }, kRefused,
     "Max"},
    {"ResetBelowMax", Start::PastTutorial, Nothing, [] { return actions::ResetFloor(1); }, kUnavailable,
     "floor 1 offers no reset (level 1, 0 of 1 resets)"},
    {"ResetsUsedUp", Start::PastTutorial,
     [](T&) {
       // Both values matter. Level 25 alone would offer the reset, and a used-up reset at a lower
       // level would be turned down for its level as well. Here only the count, 1 of 1, is left as
       // the reason.
       T::Floor(1).SetLevel(25);
       T::Floor(1).SetPrestigeLv(1);
     },
     [] { return actions::ResetFloor(1); }, kUnavailable,
     "floor 1 offers no reset (level 25, 1 of 1 resets)"},
    {"ResetOtherFactory", Start::PastTutorial, SecondFactoryAtMax, [] { return actions::ResetFloor(11); },
     kUnavailable, "floor 11 of factory 2 is not on screen: the current factory is 1"},
    // The arm panel, the collect button and the world arrows.
    {"ArmNoFactory", Start::PastTutorial, Nothing, [] { return actions::UpgradeArm(9); }, kUnavailable,
     "no factory 9"},
    {"ArmOtherFactory", Start::PastTutorial, Rich, [] { return actions::UpgradeArm(2); }, kUnavailable,
     "the arm of factory 2 is not on screen: the current factory is 1"},
    {"ArmWithoutCash", Start::PastTutorial, Nothing, [] { return actions::UpgradeArm(1); }, kRefused,
     "not enough cash for 48"},
    {"ArmAtMax", Start::PastTutorial, [](T&) { T::Factory(1).RoboticInfo->SetLevel(20); },
     [] { return actions::UpgradeArm(1); }, kRefused, "Max"},
    {"CollectNoCurrentFactory", Start::PastTutorial, [](T&) { FactoryMgr::Instance().SetCurFactoryID(9); },
     [] { return actions::CollectCoin({}); }, kUnavailable, "no current factory"},
    {"NextWithNoFloorOpen", Start::NewPlayer, Nothing, [] { return actions::NextFactory(); }, kUnavailable,
     "no next factory to go to"},
    {"NextDuringTutorial", Start::NewPlayer, [](T&) { T::OpenFirstFloor(); },
     [] { return actions::NextFactory(); }, kUnavailable, "no next factory to go to"},
    {"NextFromLastFactory", Start::PastTutorial, [](T&) { FactoryMgr::Instance().SetCurFactoryID(2); },
     [] { return actions::NextFactory(); }, kUnavailable, "no next factory to go to"},
    {"PreviousFromFirstFactory", Start::PastTutorial, Nothing, [] { return actions::PreviousFactory(); },
     kUnavailable, "no previous factory to go back to"},
    // The research window.
    {"ResearchOfOtherFactory", Start::PastTutorial, Nothing, [] { return actions::BuyResearch(15); },
     kUnavailable, "no research 15 in the research window of this factory"},
    {"ResearchNoRow", Start::PastTutorial, Nothing, [] { return actions::BuyResearch(99); }, kUnavailable,
     "no research 99 in the research window of this factory"},
    {"ResearchAtMax", Start::PastTutorial, [](T&) { T::Research(12).SetLv(10); },
     [] { return actions::BuyResearch(12); }, kUnavailable, "research 12 is at its maximum"},
    {"ResearchWithoutStars", Start::PastTutorial, Nothing, [] { return actions::BuyResearch(12); }, kRefused,
     "not enough stars for 19"},
    {"EpicWithoutDiamonds", Start::PastTutorial, Nothing, [] { return actions::BuyResearch(16); }, kRefused,
     "not enough diamonds for 5"},
    {"FreeResearchAffordable", Start::PastTutorial, [](T&) { T::Currency().SetStar(19); },
     [] { return actions::FreeResearch(12); }, kUnavailable, "research 12 offers no free level"},
    {"FreeEpicResearch", Start::PastTutorial, Nothing, [] { return actions::FreeResearch(16); }, kUnavailable,
     "research 16 offers no free level"},
    {"FreeResearchAtMax", Start::PastTutorial, [](T&) { T::Research(12).SetLv(10); },
     [] { return actions::FreeResearch(12); }, kUnavailable, "research 12 is at its maximum"},
    // The CEO window.
    {"HireNobodyLeft", Start::PastTutorial, AllCeosHired, [] { return actions::HireCEO(); }, kUnavailable,
     "no CEO left to hire"},
    {"HireWithoutDiamonds", Start::PastTutorial, [](T&) { CEOMgr::Instance().RandomHire(false); },
     [] { return actions::HireCEO(); }, kRefused, "Not much diamonds"},
    {"CeoNotHired", Start::PastTutorial, Nothing, [] { return actions::UpgradeCEO(1); }, kUnavailable,
     "CEO 1 is not hired"},
    {"CeoAtMax", Start::PastTutorial, [](T&) { T::Ceo(1).SetLv(5); }, [] { return actions::UpgradeCEO(1); },
     kUnavailable, "CEO 1 is at its maximum level"},
    {"CeoNoRow", Start::PastTutorial, Nothing, [] { return actions::UpgradeCEO(99); }, kUnavailable,
     "no CEO 99"},
    {"CeoWithoutDiamonds", Start::PastTutorial, [](T&) { T::Ceo(1).SetLv(1); },
     [] { return actions::UpgradeCEO(1); }, kRefused, "Not much diamonds"},
    // The boost shop, the achievement window and the new-floor window.
    {"ShopNoItem", Start::PastTutorial, Nothing, [] { return actions::BuyShopItem(42, {}); }, kUnavailable,
     "no shop item 42"},
    {"ShopWithoutDiamonds", Start::PastTutorial, [](T&) { T::Currency().SetDiamond(9); },
     [] { return actions::BuyShopItem(1, {}); }, kRefused, "Not much diamonds"},
    {"AchievementNoRow", Start::PastTutorial, Nothing, [] { return actions::CollectAchievement(999); },
     kUnavailable, "no achievement 999"},
    {"AchievementOfOtherFactory", Start::PastTutorial, Nothing,
     [] { return actions::CollectAchievement(201); }, kUnavailable,
     "achievement 201 is not on screen: the current factory is 1"},
    {"AchievementCollected", Start::PastTutorial,
     [](T&) { T::Achievement(103).SetState(AchievementState::Complete); },
     [] { return actions::CollectAchievement(103); }, kUnavailable, "achievement 103 is closed"},
    {"AchievementSkipped", Start::PastTutorial,
     [](T&) { T::Achievement(103).SetState(AchievementState::Skip); },
     [] { return actions::CollectAchievement(103); }, kUnavailable, "achievement 103 is closed"},
    {"AchievementNotReached", Start::PastTutorial, Nothing, [] { return actions::CollectAchievement(101); },
     kRefused, "not reached: 0/150"},
    {"NoAnnouncementWaiting", Start::PastTutorial, Nothing, [] { return actions::ConfirmNewFloor(); },
     kUnavailable, "no new-floor announcement is waiting"},
};

// Joins the fixture's helpers with GetParam(), so that one test body can serve the whole table.
class RefusalTest : public ActionsTest, public testing::WithParamInterface<Case> {};

// The order is fixed: boot, then setup, then the action inside ExpectNoChange. Because setup has
// finished by then, its own changes belong to the starting state, and only what the control does
// can count as a change.
TEST_P(RefusalTest, AnswersWhyAndChangesNothing) {
  const Case& c = GetParam();
  // BootPastTutorial opens the first floor and ends the tutorial, so the cases about a new player
  // need the plain Boot.
  if (c.start == Start::PastTutorial)
    BootPastTutorial();
  else
    Boot();
  c.setup(*this);
  ActionResult result = ExpectNoChange(c.action);
  EXPECT_EQ(result.status, c.status);
  EXPECT_EQ(result.text, c.text);
  // Checked apart from the text, because a refusal may name a price that was not taken, as in "not
  // enough cash for 120".
  EXPECT_EQ(result.paid, 0.0);
}

// Builds one test for each row and names it after the row, for example
// Controls/RefusalTest.AnswersWhyAndChangesNothing/ArmAtMax, so a single case can be picked with a
// filter.
INSTANTIATE_TEST_SUITE_P(Controls, RefusalTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

}  // namespace
}  // namespace bw::test
