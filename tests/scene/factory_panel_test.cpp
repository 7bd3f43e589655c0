// The factory's panel for its next floor to build, in the headless game: the
// part it shows for each state of that floor, its texts, covers and buttons,
// the scaffolding, and the tutorial steps that hide it.
#include "core/object_pool.h"
#include "core/time_mgr.h"
#include "economy/currency_mgr.h"
#include "economy/floor_info.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "panel_game.h"
#include "refdata/language_mgr.h"
#include "scene/camera_view_mgr.h"
#include "support/log_oracle.h"
#include "ui/loading_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

// Each test drives the panel as a player would, by button presses, console commands and bus
// messages, then compares what the panel shows with the model of the floor it serves. Most start
// from ServeFloorTwo, because floor 1 is free while floor 2 has a price and a build time. Its
// state runs from Lock through WaitCutDown and CompleteCutDown to Unlock, and ShownPart turns the
// active objects into one word for that state. Where a test writes the model directly, it must
// then send a message or refresh the panel, or the old picture stays.
constexpr int32_t kGerman = 15;

class FactoryPanelTest : public PanelGame {
 protected:
  // The lookup is dereferenced unchecked, so the id must belong to a floor of this factory.
  static FloorInfo& FloorModel(int32_t id) { return *Factory().GetFloorInfoFromID(id); }
  // Floor 1 open and the tutorial over: the panel serves floor 2, which has a build time.
  void ServeFloorTwo() {
    OpenFirstFloor();
    SetGuide(20);
    // A fatal assertion in a helper leaves only the helper; the calling test carries on after a
    // failure here.
    ASSERT_EQ(Factory_UI().FloorInfo, &FloorModel(2));
  }
  // ItemGO is tested first because it holds the whole panel: with it hidden, the state of the
  // parts no longer matters. After that the first part found wins, so two parts shown together are
  // not noticed.
  static const char* ShownPart() {
    const FactoryUI& ui = Factory_UI();
    if (!Shown(ui.ItemGO)) return "hidden";
    if (Shown(ui.Lock)) return "unlock";
    if (Shown(ui.BuildingPermit)) return "permit";
    if (Shown(ui.BuildingPermitPending)) return "timer";
    return "none";
  }
};

TEST_F(FactoryPanelTest, AFreeFloorShowsFreeInTheCurrentLanguage) {
  // The price must be exactly zero, or the panel would show a number instead of the word checked
  // below.
  ASSERT_EQ(FloorModel(1).GetUnlockCost(), 0.0);
  EXPECT_STREQ(ShownPart(), "unlock");
  EXPECT_EQ(TextOf(Factory_UI().txtCost), "Free");
  LanguageMgr::Instance().SwitchLanguage(kGerman);
  EXPECT_EQ(TextOf(Factory_UI().txtCost), "Gratis");
  // The manager is shared, so the language is put back rather than left German after the test.
  LanguageMgr::Instance().SwitchLanguage(LanguageMgr::kEnglish);
}

TEST_F(FactoryPanelTest, TheShownPartFollowsTheStateOfTheNextFloorToBuild) {
  ServeFloorTwo();
  FactoryUI& ui = Factory_UI();
  EXPECT_STREQ(ShownPart(), "permit");
  EXPECT_EQ(TextOf(ui.txtBuildingCost), ToolMgr::ACNum(FloorModel(2).GetUnlockCost(), false, 3));

  Run("addcash 1e9");
  ui.btnBuilding->Press();
  EXPECT_EQ(FloorModel(2).State, FloorState::WaitCutDown);
  EXPECT_STREQ(ShownPart(), "timer");
  // One whole minute is left, so the skip costs 5 × 1 + 5 = 10 diamonds.
  EXPECT_EQ(TextOf(ui.txtTime), "0:01:00");
  EXPECT_EQ(TextOf(ui.txtSkipCost), "10");

  // No diamonds have been granted yet, so this press must leave the state alone and only raise the
  // toast.
  ui.btnSkip->Press();
  EXPECT_EQ(FloorModel(2).State, FloorState::WaitCutDown) << "skipped without diamonds";
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not much diamonds"});
  Run("adddiamond 100");
  ui.btnSkip->Press();
  EXPECT_EQ(FloorModel(2).State, FloorState::CompleteCutDown);
  // 100 granted less the price of 10; the refused press before the grant took nothing.
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 90.0);
  EXPECT_STREQ(ShownPart(), "unlock");

  ui.btnUnlock->Press();
  EXPECT_EQ(FloorModel(2).State, FloorState::Unlock);
  // Once floor 2 is open the same panel moves on to floor 3 by itself.
  EXPECT_EQ(ui.FloorInfo, &FloorModel(3));
}

TEST_F(FactoryPanelTest, AnUnaffordableUnlockIsGreyStillAndRefusedWithAToast) {
  ServeFloorTwo();
  FactoryUI& ui = Factory_UI();
  EXPECT_TRUE(Shown(ui.buildingGrayTran));
  EXPECT_FALSE(ui.scaleAni_2->enabled());
  const double cash = CurrencyMgr::Instance().Gold();
  ui.btnBuilding->Press();
  EXPECT_EQ(Toasts(), std::vector<std::string>{"Not much cash"});
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash);
  EXPECT_EQ(FloorModel(2).State, FloorState::Lock);

  // The grant alone must turn the button from grey to live; nothing here asks the panel to
  // refresh.
  Run("addcash 1e9");
  EXPECT_FALSE(Shown(ui.buildingGrayTran));
  EXPECT_TRUE(ui.scaleAni_2->enabled());
}

TEST_F(FactoryPanelTest, TheCountdownShowsTotalHoursAndTheSkipPriceItsWholeMinutes) {
  ServeFloorTwo();
  Run("addcash 1e9");
  Factory_UI().btnBuilding->Press();
  FloorInfo& floor = FloorModel(2);
  // The price is 5 for each whole minute left, plus 5. 3570 seconds hold 59 whole minutes, so 5 ×
  // 59 + 5 = 300; 30 seconds hold none, so 5; 93600 seconds hold 1560, so 7805. The hours are not
  // folded into days: 93600 / 3600 gives 26.
  const struct {
    float totalMinutes;
    int64_t secondsLeft;
    const char* timer;
    double skipPrice;
  } cases[] = {
      {60.0f, 3570, "0:59:30", 300},       // 59.5 minutes: 5 × 59 + 5
      {1.0f, 30, "0:00:30", 5},            // under a minute
      {1560.0f, 93600, "26:00:00", 7805},  // over a day
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.timer);
    floor.TotalUnlockTime = c.totalMinutes;
    const int64_t now = TimeMgr::Instance().GetTimeStamp(true);
    // The floor stores when its build began, so the start is set back by the time already spent:
    // for the first case 3600 - 3570 = 30 seconds ago, for the last one exactly now.
    floor.SetUnlockTime(now - (static_cast<int64_t>(c.totalMinutes * 60.0f) - c.secondsLeft));
    // The floor's times were written behind the panel's back; this message makes it read them
    // again.
    Send::SendMsg(SendType::CheckUnlockTimeChange);
    EXPECT_EQ(TextOf(Factory_UI().txtTime), c.timer);
    EXPECT_EQ(TextOf(Factory_UI().txtSkipCost), ToolMgr::ACNum(c.skipPrice, false, 3));
    EXPECT_EQ(floor.GetSkipUnlockTimeCost(), static_cast<int32_t>(c.skipPrice));
  }
}

TEST_F(FactoryPanelTest, TheAdSkipGrantsOnlyAWatchedAd) {
  app::RegisterAdCommands(console());
  ServeFloorTwo();
  Run("addcash 1e9");
  FactoryUI& ui = Factory_UI();
  ui.btnBuilding->Press();

  Run("ad notready");
  ui.btnAD->Press();
  // The answer to an ad request is given a couple of frames to arrive before the state is checked.
  Frames(2);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"No Ad Ready!"});
  EXPECT_EQ(FloorModel(2).State, FloorState::WaitCutDown);

  Run("ad ready");
  ui.btnAD->Press();
  // Ends the running ad early, which must not count as having watched it.
  Run("ad close");
  Frames(2);
  EXPECT_EQ(FloorModel(2).State, FloorState::WaitCutDown) << "a closed ad granted the skip";

  // This time nothing closes the ad, so it runs to its end and the skip is granted.
  ui.btnAD->Press();
  Frames(2);
  EXPECT_EQ(FloorModel(2).State, FloorState::CompleteCutDown);
  EXPECT_STREQ(ShownPart(), "unlock");
}

TEST_F(FactoryPanelTest, TheTutorialHidesThePanelFromItsSecondToItsFifthStep) {
  // Steps count from 0, so the hidden ones are 1 to 4. The marker belongs to step 0 alone: from
  // step 5 the panel is back without it.
  const struct {
    int32_t step;
    bool shown, marker;
  } cases[] = {{0, true, true},   {1, false, false}, {2, false, false}, {3, false, false},
               {4, false, false}, {5, true, false},  {20, true, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.step);
    SetGuide(c.step);
    EXPECT_EQ(Shown(Factory_UI().ItemGO), c.shown);
    EXPECT_EQ(Factory_UI().guideTran->gameObject().activeSelf(), c.marker);
  }
}

TEST_F(FactoryPanelTest, TheScaffoldingStandsUntilTheFourthThenTheSeventhFloorIsBuilt) {
  FactoryUI& ui = Factory_UI();
  ASSERT_EQ(ui.sites.size(), 2u);
  // A finished build timer already counts as built, before the floor is opened: CompleteCutDown on
  // floor 4 swaps the first scaffolding for the second. The second one goes when floor 7 gets that
  // far.
  const struct {
    FloorState fourth, seventh;
    bool first, second;
  } cases[] = {
      {FloorState::Lock, FloorState::Lock, true, false},
      {FloorState::WaitCutDown, FloorState::Lock, true, false},
      {FloorState::CompleteCutDown, FloorState::Lock, false, true},
      {FloorState::Unlock, FloorState::WaitCutDown, false, true},
      {FloorState::Unlock, FloorState::Unlock, false, false},
  };
  for (const auto& c : cases) {
    // Packs both states into one number for the failure message, the fourth floor's in the tens
    // and the seventh's in the units.
    SCOPED_TRACE(static_cast<int>(c.fourth) * 10 + static_cast<int>(c.seventh));
    FloorModel(4).State = c.fourth;
    FloorModel(7).State = c.seventh;
    ui.RefreshConstruction();
    EXPECT_EQ(ui.sites[0]->activeSelf(), c.first);
    EXPECT_EQ(ui.sites[1]->activeSelf(), c.second);
  }
}

TEST_F(FactoryPanelTest, APanelWithoutItsFactoryOrScaffoldingSaysSo) {
  engine::GameObject* go = ObjectPool::Instance().Get("Factory", "FactoryUI", false);
  ASSERT_NE(go, nullptr);
  // A second panel on a fresh pooled object, never given a factory, so both calls below meet
  // missing data and must log it instead of crashing.
  FactoryUI ui(go);
  ExpectError("FactoryInfo is null!");
  EXPECT_FALSE(ui.IsCanRefresh());
  ExpectError("缺失组件");
  ui.RefreshConstruction();
  ui.ClearData();
}

TEST_F(FactoryPanelTest, AMoveToAnotherFactoryIsCoveredAndItsPanelServesItsFloors) {
  ServeFloorTwo();
  EXPECT_EQ(Run("factory next"), "ok factory=2\n");
  const std::string loading(WindowMgr::ClassName<LoadingWindow>());
  EXPECT_TRUE(WindowMgr::Instance().IsOpen(loading));
  // Floor ids run on across factories: with ten floors in factory 1, the first of factory 2 is 11.
  EXPECT_EQ(Factory_UI().FloorInfo, Factory(2).GetFloorInfoFromID(11));
  EXPECT_TRUE(Shown(Factory_UI().ItemGO));
  // The cover has to close on its own within this time; nothing in the test dismisses it.
  Seconds(1.2);
  EXPECT_FALSE(WindowMgr::Instance().IsOpen(loading));
}

TEST_F(FactoryPanelTest, TheCameraLooksAtTheTimerPanelOfAFloorWithABuildTime) {
  ServeFloorTwo();
  CameraViewMgr& camera = CameraViewMgr::Instance();
  Send::SendMsg(SendType::CameraToLastLockFloor);
  const engine::Vector3 focused = camera.targetPos;
  // Focusing on the timer panel must change nothing, which shows that the message above had
  // already aimed the camera there.
  camera.FocusMove(Factory_UI().TimeLock->position(), 0.5f, 0.5f);
  EXPECT_EQ(camera.targetPos, focused);
  // The counter-check: another point does move the target, so the equality above is not just
  // FocusMove doing nothing.
  camera.FocusMove(Floor(2).Tran->position(), 0.5f, 0.5f);
  EXPECT_NE(camera.targetPos, focused);
}

}  // namespace
}  // namespace bw::test
