// The achievement window over the real game: the current factory's rows on
// the recycling list, a collection through a row's button with its reward
// panel, the OK button's interstitial paced by the ad service, and rows that
// offer nothing more once collected or skipped.
#include "ui/achievement_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "app/state_controls.h"
#include "core/send.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "features/achievement_mgr.h"
#include "refdata/ref_achievement.h"
#include "scene/scene_game.h"
#include "ui/achievement_view.h"
#include "ui/bottom_panel_proxy.h"
#include "ui/main_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

using app::Shown;
constexpr const char* kAchievementButton = "Win_MainWindow/Root/BG/btnAchievement";

// Drives the window by console commands that tap controls by their scene path, then checks the
// outcome both on the view objects and in the console's answers.
class AchievementWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterAchievementCommands(console());
    app::RegisterAdCommands(console());
    // rfind with position 0 matches only at the start, so this accepts an answer that begins with
    // "ok" whatever follows it; comparing with "ok\n" elsewhere demands the whole answer.
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  }

  static bool IsOpen() { return WindowMgr::Instance().IsOpen("AchievementWindow"); }
  // Dereferences the instance, so call it only once Open has succeeded.
  static AchievementWindow& Window() { return *AchievementWindow::Instance(); }
  void Open() {
    ASSERT_EQ(Run(std::string("tap ") + kAchievementButton), "ok\n");
    Frames(2);
    ASSERT_TRUE(IsOpen());
  }
  // Packs products as the product view does.
  static void Pack(int32_t level, int32_t amount, int32_t factory = 1) {
    // Goes over the message bus, not to the manager directly. In factory 1, Pack(1, 3) leaves row
    // 101 at 3/5 and Pack(1, 5) reaches its goal.
    Send::SendMsg(SendType::AddAchievement, {AchievementType::Product, level, amount, factory});
  }
  // Finds a row by its reference index, which is not its list id: the first row has id 1 but index
  // 101. Only visible cells are searched, so a row scrolled out of view fails the test and gives
  // null, which callers must check before use. Cells are recycled, so don't keep the pointer
  // across a scroll.
  static AchievementView* RowOf(int32_t index) {
    engine::RecyclingList& list = *Window().circularScroll;
    for (int id : list.VisibleIds()) {
      auto* view = list.GetCell(id)->GetComponent<AchievementView>();
      if (view && view->data && view->data->refAchievement->Index == index) return view;
    }
    ADD_FAILURE() << "achievement " << index << " is not on screen";
    return nullptr;
  }
  int Interstitials() {
    // Held in a named value because the loop walks a reference into it, which a temporary would
    // not outlive.
    const nlohmann::json state = State();
    int n = 0;
    for (const auto& r : state["ads"]["requests"]) n += r["placement"] == "Interstitial" ? 1 : 0;
    return n;
  }
};

TEST_F(AchievementWindowTest, ItListsTheCurrentFactorysAchievementsFromTheTop) {
  Open();
  EXPECT_FALSE(Window().achievementTemplate->activeSelf()) << "the row template shows";
  // Compared with the manager's own list, so adding achievements to the tables does not break the
  // test.
  EXPECT_EQ(Window().circularScroll->count(),
            static_cast<int>(AchievementMgr::Instance().GetDataList().size()));
  EXPECT_EQ(Window().circularScroll->VisibleIds().front(), 1);
  AchievementView* first = RowOf(101);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->txtReward->text(), "Reward: Goods profit X2");
  EXPECT_EQ(first->txtDesc->text(), "Pack 5 products of level 1");
  EXPECT_EQ(first->txtFill->text(), "0/5");
  EXPECT_TRUE(Shown(first->unActive));
  EXPECT_FALSE(Shown(first->imgComplete));
  EXPECT_FALSE(Shown(Window().completePanel));
}

TEST_F(AchievementWindowTest, CollectingShowsTheRewardAndOkRequestsAPacedInterstitial) {
  auto* panel = MainWindow::Instance()->bottomPanelProxy.get();
  Pack(1, 5);
  // Factory 2 gets the same amount, so that a badge counting across factories could show more than
  // 1.
  Pack(1, 5, 2);
  EXPECT_EQ(panel->txtAchTip->text(), "1") << "the badge counts the current factory's only";
  Open();
  AchievementView* row = RowOf(101);
  ASSERT_TRUE(row);
  EXPECT_FALSE(Shown(row->unActive)) << "a goal reached while open lights the button";
  // The path is read from the live button, since the row is a cell of the recycling list and not a
  // fixed part of the layout.
  ASSERT_EQ(Run("tap " + row->btnComplete->transform().Path()), "ok\n");
  EXPECT_TRUE(Shown(Window().completePanel));
  EXPECT_EQ(Window().txtTip->text(), "Reward: Goods profit X2");
  EXPECT_TRUE(Shown(row->imgComplete));
  EXPECT_FALSE(Shown(row->btnComplete)) << "no second collection";
  // The factor matches the "X2" in the reward text above.
  EXPECT_EQ(AchievementMgr::Instance().GetProfit(1), 2.0f);
  EXPECT_FALSE(Shown(panel->achTipTR));
  EXPECT_EQ(Run("achieve 101"), "error: achievement 101 is closed\n");

  // Taken just before the tap, so requests made earlier do not count.
  const int before = Interstitials();
  ASSERT_EQ(Run("tap Win_AchievementWindow/Root/Complete/btnOK"), "ok\n");
  EXPECT_FALSE(Shown(Window().completePanel));
  EXPECT_EQ(Interstitials(), before + 1);
  // The next collection at once: the service's pacing holds the second one back.
  Pack(2, 20);
  ASSERT_EQ(Run("achieve 102").rfind("ok", 0), 0u);
  EXPECT_TRUE(Shown(Window().completePanel)) << "the console goes through the row's button";
  Run("tap Win_AchievementWindow/Root/Complete/btnOK");
  // Still measured from the same starting count: a second request would make it before + 2.
  EXPECT_EQ(Interstitials(), before + 1);
}

TEST_F(AchievementWindowTest, ASkippedAchievementOffersNoButtonAndCountsNothing) {
  // Sent before the packing, so row 101 is already closed when the 5 products arrive and its fill
  // stays at 0/5. In the collecting test the same Pack(1, 5) completes the row.
  Send::SendMsg(SendType::WorldChange, {int32_t{2}});
  Pack(1, 5);
  Open();
  AchievementView* row = RowOf(101);
  ASSERT_TRUE(row);
  EXPECT_FALSE(Shown(row->btnComplete));
  EXPECT_FALSE(Shown(row->imgComplete));
  EXPECT_EQ(row->txtFill->text(), "0/5");
  // A skipped row gets the same answer as a collected one.
  EXPECT_EQ(Run("achieve 101"), "error: achievement 101 is closed\n");
}

TEST_F(AchievementWindowTest, TheStateLineListsTheRowsAndTheWindow) {
  Pack(1, 3);
  Open();
  // A snapshot taken after Open, checked in two places: the manager's progress as numbers, and the
  // window's row as the text and grey button a player sees.
  nlohmann::json state = State();
  EXPECT_EQ(state["achievements"][0]["index"], 101);
  EXPECT_EQ(state["achievements"][0]["progress"], 3);
  EXPECT_EQ(state["achievements"][0]["goal"], 5);
  EXPECT_EQ(state["achievements"][0]["state"], "Doing");
  EXPECT_EQ(state["achievementWindow"]["rows"][0]["fill"], "3/5");
  EXPECT_EQ(state["achievementWindow"]["rows"][0]["grey"], true);
  EXPECT_EQ(state["achievementWindow"]["complete"], nullptr);
}

}  // namespace
}  // namespace bw::test
