// The mission window over the real game: opened by the main screen's button,
// the rows as drawn, the badge counting the missions ready, and a collection
// that pays, flies its diamonds, slides the row out and its successor in, and
// holds the window open meanwhile.
#include "ui/mission_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/state_controls.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/mission_mgr.h"
#include "scene/scene_game.h"
#include "ui/bottom_panel_proxy.h"
#include "ui/main_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

using app::Shown;
constexpr const char* kMissionButton = "Win_MainWindow/Root/BG/btnMisson";

// Presses go in as console commands and progress as bus messages; the outcome is read from the
// window's own view fields. Window() and Row() dereference the window's instance without a check,
// so a test calls Open() before using them.
class MissionWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterMissionCommands(console());
    // The prefix alone is compared, so text after "ok" in the answer does not matter.
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
    // Starting from zero lets the tests compare the balance with the reward itself, 5.0.
    CurrencyMgr::Instance().SetDiamond(0);
  }

  static bool IsOpen() { return WindowMgr::Instance().IsOpen("MissionWindow"); }
  static MissionWindow& Window() { return *MissionWindow::Instance(); }
  void Open() {
    ASSERT_EQ(Run(std::string("tap ") + kMissionButton), "ok\n");
    Frames(2);
    ASSERT_TRUE(IsOpen());
  }
  static MissionView& Row(int32_t slot) { return *Window().viewList[static_cast<size_t>(slot)]; }
  // The row's sliding face where it rests: centred on its row, as laid out.
  static bool AtRest(const MissionView& row) {
    // The layout must be brought up to date first, or the centre could come from a stale rect.
    engine::Canvas::ForceUpdateCanvases();
    const engine::Vector2 centre = engine::RectTransform::Of(*row.go).rect().center();
    const engine::Vector3 at = row.bg->localPosition();
    // Exact equality is meant: a slide has to end on the centre itself, not merely close to it.
    return at.x == centre.x && at.y == centre.y;
  }
  static float FaceX(const MissionView& row) {
    return engine::RectTransform::Of(row.bg->gameObject()).anchoredPosition().x;
  }
  static BottomPanelProxy& Panel() { return *MainWindow::Instance()->bottomPanelProxy; }
  // Floor 2 of factory 1 opened: the first scripted mission is done.
  static void ReachSecondFloor() {
    // Payload order is mission type, value reached, factory. The value is a double and the factory
    // an int32_t, so keep the literal types when adding messages.
    Send::SendMsg(SendType::MissionValueAdd, {MissionType::ReachFloor, 2.0, int32_t{1}});
  }
};

TEST_F(MissionWindowTest, ItShowsTheThreeSlotsAsANewPlayerHasThem) {
  Open();
  EXPECT_FALSE(Window().missionTemplate->activeSelf()) << "the row template shows";
  ASSERT_EQ(Window().viewList.size(), 3u);
  EXPECT_EQ(Row(0).txtDesc->text(), "Open floor 2 in factory 1");
  EXPECT_EQ(Row(1).txtDesc->text(), "Reach floor 3 of your factory chain");
  EXPECT_EQ(Row(0).txtReward->text(), "5");
  for (int32_t slot = 0; slot < 3; ++slot) {
    EXPECT_TRUE(Shown(Row(slot).go)) << slot;
    EXPECT_TRUE(AtRest(Row(slot))) << slot;
    EXPECT_TRUE(Shown(Row(slot).imgBtnLock)) << "slot " << slot << " is not done yet";
  }
  // The refusal gives progress over target: nothing is opened yet and slot 0 asks for floor 2,
  // hence 0/2. Slot 5 lies outside slots 0 to 2 and is an error instead of a refusal.
  EXPECT_EQ(Run("mission 0"), "refused: not reached: 0/2\n");
  EXPECT_EQ(Run("mission 5").rfind("error: no mission in slot 5", 0), 0u);
}

TEST_F(MissionWindowTest, TheBadgeCountsTheMissionsReadyAndGoesAtNone) {
  // The badge belongs to the main window's bottom panel, so this test never opens the mission
  // window.
  EXPECT_FALSE(Shown(Panel().missionTipTR));
  ReachSecondFloor();
  EXPECT_TRUE(Shown(Panel().missionTipTR));
  EXPECT_EQ(Panel().txtMissionTip->text(), "1");
  // This meets slot 1, which asks for floor 3 anywhere in the chain; the factory place carries 0.
  // Slot 0 is still uncollected, so the badge goes from 1 to 2.
  Send::SendMsg(SendType::MissionValueAdd, {MissionType::ReachFloorAny, 3.0, int32_t{0}});
  EXPECT_EQ(Panel().txtMissionTip->text(), "2");
  EXPECT_EQ(Run("mission 0").rfind("ok", 0), 0u);
  EXPECT_EQ(Run("mission 1").rfind("ok", 0), 0u);
  // Both collected slots have been refilled by now, so hiding the badge also proves that the
  // successors do not count as ready.
  EXPECT_FALSE(Shown(Panel().missionTipTR)) << "the next missions are not done yet";
}

TEST_F(MissionWindowTest, CollectingPaysFliesSlidesAndHoldsTheWindowMeanwhile) {
  Open();
  ReachSecondFloor();
  EXPECT_FALSE(Shown(Row(0).imgBtnLock)) << "progress while open redraws the row";
  // Created after the progress message, so it records only what the collection sends.
  BusSpy spy;
  ASSERT_EQ(Run("tap " + Row(0).btnComplete->transform().Path()), "ok\n");
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5.0);
  auto flights = Only(spy, SendType::ShowFlyCoin);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].payload[0].As<CurrencyType>(), CurrencyType::Diamond);
  EXPECT_EQ(flights[0].payload[2].As<int32_t>(), 5) << "one diamond flies per diamond paid";
  EXPECT_TRUE(Window().inAnim);
  // The answer to this press is ignored on purpose; the unchanged balance is what shows that it
  // had no effect.
  Run("tap " + Row(0).btnComplete->transform().Path());
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 5.0) << "a sliding row takes no second press";
  Run(std::string("tap Win_MissionWindow/Root/BG/btnClose"));
  Frames(2);
  EXPECT_TRUE(IsOpen()) << "closed while the row slid out";

  // The first 0.6 seconds cover the slide out and the swap to the next mission, but end before the
  // new face has arrived. The second wait below lets it come to rest.
  Seconds(0.6);
  // The flag is already down while the new face is still left of its place, so it guards the slide
  // out and not the whole movement.
  EXPECT_FALSE(Window().inAnim);
  EXPECT_EQ(Row(0).txtDesc->text(), "Open floor 4 in factory 1") << "the next scripted row";
  EXPECT_LT(FaceX(Row(0)), 0.0f) << "the new mission slides in from the left";
  EXPECT_TRUE(AtRest(Row(1))) << "the other rows stay where they rest";
  Seconds(0.6);
  EXPECT_TRUE(AtRest(Row(0)));
  // The same press that was ignored during the slide now closes the window, given frames to
  // finish.
  Run(std::string("tap Win_MissionWindow/Root/BG/btnClose"));
  Frames(30);
  EXPECT_FALSE(IsOpen());
}

TEST_F(MissionWindowTest, TheStateLineListsTheSlotsAndTheRows) {
  // Progress made before opening must show as well: the row is drawn from the mission's present
  // state, not only from messages heard while open.
  ReachSecondFloor();
  Open();
  nlohmann::json state = State();
  ASSERT_EQ(state["missions"].size(), 3u);
  EXPECT_EQ(state["missions"][0]["type"], "ReachFloor");
  EXPECT_EQ(state["missions"][0]["state"], "Ready");
  EXPECT_EQ(state["missions"][0]["target"], 2.0);
  EXPECT_EQ(state["missions"][0]["reward"], 5);
  EXPECT_EQ(state["missionTip"], 1);
  // This refers into the snapshot taken above, which later presses do not change; the diamonds are
  // therefore read from a fresh State() below.
  const auto& row = state["missionWindow"]["rows"][0];
  EXPECT_EQ(row["grey"], false);
  // The "collect" entry is the button's node path, ready to be given to the tap command.
  EXPECT_EQ(Run("tap " + row["collect"].get<std::string>()), "ok\n");
  EXPECT_EQ(State()["diamond"], 5.0);
}

}  // namespace
}  // namespace bw::test
