// The stage-reset window over the real game: opened by a level-25 floor's
// reset button, the stages and medal it shows, and the reset that only a
// rewarded ad watched to the end pays for.
#include "ui/reset_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "economy/currency_mgr.h"
#include "economy/factory_info.h"
#include "economy/floor_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scene/scene_game.h"
#include "ui/floor_ui.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

constexpr const char* kAd = "Win_ResetWindow/Root/BG/Buttons/btnAD";

class ResetWindowTest : public SceneGame {
 protected:
  // The base SetUp runs first because the scene and its console come from it, and each command
  // group is registered before a test sends a line of it. The gold is set far beyond what the 24
  // upgrades below should need, so that money never decides a result here.
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterPanelCommands(console());
    app::RegisterResearchCommands(console());
    app::RegisterAdCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
    CurrencyMgr::Instance().SetGold(1e15);
    OpenFirstFloor();
  }

  static bool IsOpen() { return WindowMgr::Instance().IsOpen("ResetWindow"); }
  static ResetWindow& Window() { return *ResetWindow::Instance(); }
  static FloorInfo& FirstFloor() { return *Floor(1).FloorInfo; }
  // Gives an empty string when the icon or its sprite is missing, so a medal that failed to load
  // shows up as a failed comparison and not as a crash.
  static std::string Medal() {
    const engine::Image* icon = Window().btnIcon;
    return icon && icon->sprite() ? icon->sprite()->name : "";
  }
  // Floor 1 at level 25 with its panel open, its reset button pressed by path.
  void PressResetOnTheFloorPanel() {
    // The floor starts at level 1, so 24 upgrades bring it to 25. A failed ASSERT in this helper
    // leaves only the helper: the calling test goes on, and its own checks then fail as well.
    for (int i = 0; i < 24; ++i) ASSERT_EQ(Run("upgrade 1").rfind("ok", 0), 0u);
    Frames(30);
    nlohmann::json panels = State()["panels"];
    ASSERT_EQ(panels["hints"].size(), 1u);
    ASSERT_EQ(Run("tap " + panels["hints"][0]["path"].get<std::string>()), "ok\n");
    Frames(30);
    // Read again because the first snapshot was taken before the hint was tapped and knows nothing
    // of the opened panel.
    panels = State()["panels"];
    ASSERT_EQ(panels["panel"]["reset"], true);
    ASSERT_EQ(Run("tap " + panels["panel"]["buttons"]["reset"].get<std::string>()), "ok\n");
    ASSERT_TRUE(IsOpen());
  }
};

TEST_F(ResetWindowTest, AFloorNeverResetShowsStageZeroAsMaxStageOneAndTheFirstMedal) {
  PressResetOnTheFloorPanel();
  // Compares addresses: the window must work on the floor's own record, not on a copy.
  EXPECT_EQ(Window().info, &FirstFloor());
  EXPECT_EQ(Window().txtCurLevel->text(), "Stage 0 - MAX");
  EXPECT_EQ(Window().txtNextLevel->text(), "Stage 1");
  EXPECT_EQ(Medal(), "ranking1");
  EXPECT_EQ(Window().txtIncome->text(), "Profit x4") << "the template's own text";
  EXPECT_EQ(FirstFloor().PrestigeLv(), 0) << "opening the window reset the floor";
}

TEST_F(ResetWindowTest, TheStagesFollowTheFloorsResetCount) {
  struct Case {
    int32_t resets;
    const char *current, *next, *medal;
  } cases[] = {{2, "Stage 2 - MAX", "Stage 3", "ranking3"}, {9, "Stage 9 - MAX", "Stage 10", "ranking10"}};
  // The count is set directly and the window opened without the panel, so no upgrades are needed.
  // The next stage and the medal are both the count plus one: 2 resets give "Stage 3" and
  // "ranking3", 9 give "Stage 10" and "ranking10".
  for (const Case& c : cases) {
    SCOPED_TRACE(c.current);
    FirstFloor().SetPrestigeLv(c.resets);
    ResetWindow::OpenWin(FirstFloor());
    EXPECT_EQ(Window().txtCurLevel->text(), c.current);
    EXPECT_EQ(Window().txtNextLevel->text(), c.next);
    EXPECT_EQ(Medal(), c.medal);
    // Closed and given 30 frames, so that the next case starts from a fresh opening.
    Window().CloseWindow();
    Frames(30);
  }
}

TEST_F(ResetWindowTest, OnlyAWatchedAdResetsTheFloorAndClosesTheWindow) {
  PressResetOnTheFloorPanel();
  EXPECT_EQ(Run(std::string("tap ") + kAd), "ok\n");
  // The close has to come before any frame runs: left alone, the ad counts as watched within two
  // frames, as the second half of this test relies on.
  EXPECT_EQ(Run("ad close").rfind("ok", 0), 0u);
  Frames(2);
  EXPECT_EQ(FirstFloor().PrestigeLv(), 0) << "a closed ad paid for the reset";
  EXPECT_EQ(FirstFloor().Level(), 25);
  EXPECT_TRUE(IsOpen()) << "the window went away without a reset";

  // The same window is still open, so a closed ad must leave its button usable for another try.
  EXPECT_EQ(Run(std::string("tap ") + kAd), "ok\n");
  Frames(2);
  EXPECT_EQ(FirstFloor().PrestigeLv(), 1);
  EXPECT_EQ(FirstFloor().Level(), 1);
  Frames(30);
  EXPECT_FALSE(IsOpen());
}

TEST_F(ResetWindowTest, WithNoAdReadyTheToastShowsAndNothingChanges) {
  PressResetOnTheFloorPanel();
  // Set after the window is open, so the refusal comes from the tap and not from the opening.
  ASSERT_EQ(Run("ad notready").rfind("ok", 0), 0u);
  EXPECT_EQ(Run(std::string("tap ") + kAd), "ok\n");
  Frames(2);
  EXPECT_EQ(FirstFloor().PrestigeLv(), 0);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(State()["toasts"].back(), "No Ad Ready!");
  EXPECT_EQ(Run("tap Win_ResetWindow/Root/BG/btnClose"), "ok\n");
  Frames(30);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(FirstFloor().PrestigeLv(), 0);
}

}  // namespace
}  // namespace bw::test
