// The sign-in calendar over the real game: the top panel's calendar button
// while a day can be claimed, the cells' states and a claim through the
// window, and the window offered at start-up after the new-floor
// announcements and the offline window.
#include "ui/sign_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "economy/currency_mgr.h"
#include "features/sign_mgr.h"
#include "refdata/ref_sign.h"
#include "scene/scene_game.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

// The full path from UIRoot, because it is compared with the path that the state reports. The tap
// command accepts it as well as the shorter paths that start at a window's name.
constexpr const char* kCalendar = "UIRoot/Canvas/NormalPanel/Win_MainWindow/Root/Top/LeftPanel/Sign/BtnTip";

class SignWindowTest : public SceneGame {
 protected:
  // Does not skip the guide, unlike the other window tests: the last test needs it still running,
  // and the others skip it themselves.
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterAdCommands(console());
    app::RegisterOfflineCommands(console());
    app::RegisterSpinCommands(console());
  }
  static bool IsOpen(const char* window) { return WindowMgr::Instance().IsOpen(window); }
  // Takes a new snapshot at each call. Cells kept from an earlier one do not change, so they are
  // read again after a claim.
  nlohmann::json Sign() { return State()["sign"]; }
};

TEST_F(SignWindowTest, TheCalendarButtonOpensTheDaysAndAClaimPaysAndHidesIt) {
  ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  ASSERT_EQ(Sign()["button"], kCalendar) << "a first run can claim day 1";
  ASSERT_EQ(Run(std::string("tap ") + kCalendar), "ok\n");
  ASSERT_TRUE(IsOpen("SignWindow"));
  nlohmann::json cells = Sign()["window"]["cells"];
  ASSERT_EQ(cells.size(), SignMgr::Instance().signInfoList.size());
  EXPECT_EQ(cells[0]["day"], "Day 1");
  EXPECT_FALSE(cells[0]["locked"]);
  EXPECT_TRUE(cells[1]["locked"]);
  // A cell that cannot be claimed has null where a claimable one has the path of its button.
  EXPECT_EQ(cells[1]["claim"], nullptr);
  const std::string claim = cells[0]["claim"];
  EXPECT_EQ(claim, "UIRoot/Canvas/ModalPanel/Win_SignWindow/panelDay/day1/btnCanGet");

  const double cash = CurrencyMgr::Instance().Gold();
  ASSERT_EQ(Run("tap " + claim), "ok\n");
  // The reward is read from the loaded table, so a new amount for day 1 does not break the test.
  // The list counts from 0: entry 0 is day 1.
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash + SignMgr::Instance().signInfoList[0]->refSign->RewardNum);
  cells = Sign()["window"]["cells"];
  EXPECT_TRUE(cells[0]["claimed"]);
  EXPECT_EQ(cells[0]["claim"], nullptr);
  EXPECT_TRUE(cells[1]["locked"]) << "day 2 waits for the next calendar day";
  EXPECT_EQ(SignMgr::Instance().signInfoList[1]->signState, SignState::SignLock);
  EXPECT_EQ(Sign()["button"], nullptr) << "nothing left to claim today";

  ASSERT_EQ(Run("tap " + std::string(Sign()["window"]["close"])), "ok\n");
  EXPECT_FALSE(IsOpen("SignWindow"));
  // The next calendar day brings the button back.
  ASSERT_EQ(Run("clock +86400").rfind("ok", 0), 0u);
  Seconds(1.5);
  EXPECT_EQ(Sign()["button"], kCalendar);
}

TEST_F(SignWindowTest, AtStartUpItWaitsForTheAnnouncementThenTheOfflineWindow) {
  ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  // Unlocking the floor brings up its announcement, which must be open before the absence below,
  // so that the offline window has something to wait for.
  ASSERT_EQ(Run("unlock 1").rfind("ok", 0), 0u);
  Frames(2);
  ASSERT_TRUE(IsOpen("NewFloorWindow"));
  // An absence of 600 seconds: the clock moves between pause and resume, which makes the offline
  // window due.
  ASSERT_EQ(Run("pause"), "ok\n");
  ASSERT_EQ(Run("clock +600").rfind("ok", 0), 0u);
  ASSERT_EQ(Run("resume"), "ok\n");
  // Asked once, while the announcement is open. The request is kept: the window appears at the end
  // of the chain without a second call.
  SignWindow::OfferAtStartUp();
  EXPECT_FALSE(IsOpen("SignWindow"));

  // Each window opens as the one before it closes, with no frames run in between.
  ASSERT_EQ(Run("newfloor-ok").rfind("ok", 0), 0u);
  ASSERT_TRUE(IsOpen("OfflineWindow"));
  EXPECT_FALSE(IsOpen("SignWindow"));
  ASSERT_EQ(Run("tap Win_OfflineWindow/Root/BG/btnClose"), "ok\n");
  EXPECT_TRUE(IsOpen("SignWindow"));
}

TEST_F(SignWindowTest, NotOfferedBeforeTheGuideIsFinishedOrWithNothingToClaim) {
  // The guide has not been skipped yet, and day 1 is still unclaimed, so only the guide can hold
  // the window back.
  SignWindow::OfferAtStartUp();
  EXPECT_FALSE(IsOpen("SignWindow")) << "the guide still runs";

  ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  // Claims day 1 through the manager, without a window. Days count from 1 here, while signInfoList
  // counts from 0.
  SignMgr::Instance().TrySign(1);
  SignWindow::OfferAtStartUp();
  EXPECT_FALSE(IsOpen("SignWindow")) << "day 1 was claimed today";
}

}  // namespace
}  // namespace bw::test
