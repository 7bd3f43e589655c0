// The offline window over the real game: opened on a resume after five minutes
// or more away with the income of the time counted, its three buttons paying
// that offer once (plainly, doubled by a watched ad, tripled for diamonds),
// and its patience with the new-floor announcements.
#include "ui/offline_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/new_floor_info.h"
#include "economy/new_floor_queue.h"
#include "economy/offline_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/math/rounding.h"
#include "engine/ui/text.h"
#include "scene/scene_game.h"
#include "ui/toast_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

constexpr const char* kWindow = "Win_OfflineWindow/Root/BG/";

class OfflineWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterAdCommands(console());
    app::RegisterOfflineCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
    OpenFirstFloor();
    Frames(2);
    income = FactoryMgr::Instance().TotalPerSecondIncome;
    ASSERT_GT(income, 0.0);
  }

  static bool IsOpen() { return WindowMgr::Instance().IsOpen("OfflineWindow"); }
  static double Cash() { return CurrencyMgr::Instance().Gold(); }
  void AwayFor(int seconds) {
    ASSERT_EQ(Run("pause"), "ok\n");
    ASSERT_EQ(Run("clock +" + std::to_string(seconds)).rfind("ok", 0), 0u);
    ASSERT_EQ(Run("resume"), "ok\n");
  }
  std::string Tap(const std::string& button) { return Run(std::string("tap ") + kWindow + button); }
  static std::vector<std::string> Toasts() { return {ToastLog::Texts().begin(), ToastLog::Texts().end()}; }

  double income = 0.0;
};

TEST_F(OfflineWindowTest, TenMinutesAwayOfferThreeHundredSecondsOfIncomeAnd299NoWindow) {
  AwayFor(299);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(OfflineMgr::Instance().OfferReward(), 0.0);

  AwayFor(600);
  ASSERT_TRUE(IsOpen());
  const double offer = income * 300;
  EXPECT_EQ(OfflineMgr::Instance().OfferReward(), offer);
  nlohmann::json shown = State()["offline"];
  EXPECT_EQ(shown["offer"], offer);
  EXPECT_EQ(shown["window"]["reward"], offer);
  EXPECT_EQ(shown["window"]["count"], ToolMgr::ACNum(offer, false, 3));
  EXPECT_EQ(shown["window"]["cost"], "50");
}

// Each way to take the offer pays it once and closes the window; the coins fly.
TEST_F(OfflineWindowTest, EachButtonPaysItsMultipleOnceAndCloses) {
  struct Case {
    const char* press;  // a button, or "escape" for the key that closes the pop-up in front
    double mul;
    double diamondsLeft;
  } cases[] = {{"btnClose", 1, 60}, {"btnAD", 2, 60}, {"btnDiamond", 3, 10}, {"escape", 1, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.press);
    CurrencyMgr::Instance().SetDiamond(60);
    AwayFor(600);
    ASSERT_TRUE(IsOpen());
    const double offer = OfflineMgr::Instance().OfferReward();
    const double before = Cash();
    BusSpy spy;
    if (std::string(c.press) == "escape")
      ASSERT_TRUE(WindowMgr::Instance().CloseTopPopup());
    else
      ASSERT_EQ(Tap(c.press), "ok\n");
    Frames(2);  // a rewarded ad completes headless at the next frame
    EXPECT_EQ(Cash(), engine::RoundHalfEven(before + offer * c.mul));
    EXPECT_EQ(CurrencyMgr::Instance().Diamond(), c.diamondsLeft);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(OfflineMgr::Instance().OfferReward(), 0.0);
    auto flies = Only(spy, SendType::ShowFlyCoin);
    ASSERT_EQ(flies.size(), 1u);
    EXPECT_EQ(flies[0].payload[2].As<int32_t>(), 20);
    Frames(120);  // the coins land
  }
}

TEST_F(OfflineWindowTest, AClosedOrMissingAdAndTooFewDiamondsPayNothingAndLeaveTheWindowOpen) {
  CurrencyMgr::Instance().SetDiamond(49);
  AwayFor(600);
  const double offer = OfflineMgr::Instance().OfferReward();
  const double before = Cash();
  ToastLog::Clear();

  ASSERT_EQ(Tap("btnAD"), "ok\n");
  EXPECT_EQ(Run("ad close").rfind("ok", 0), 0u);
  Frames(2);
  ASSERT_EQ(Run("ad notready").rfind("ok", 0), 0u);
  ASSERT_EQ(Tap("btnAD"), "ok\n");
  ASSERT_EQ(Tap("btnDiamond"), "ok\n");
  EXPECT_EQ(Toasts(), (std::vector<std::string>{"No Ad Ready!", "Not much diamonds"}));
  EXPECT_EQ(Cash(), before);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 49);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(OfflineMgr::Instance().OfferReward(), offer);

  CurrencyMgr::Instance().SetDiamond(50);
  ASSERT_EQ(Tap("btnDiamond"), "ok\n");
  EXPECT_EQ(Cash(), engine::RoundHalfEven(before + offer * 3));
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), 0);
}

// A plain take while the ad runs pays once: the ad's completion finds nothing left.
TEST_F(OfflineWindowTest, TheOfferIsPaidOnceWhenTheAdEndsAfterAnotherButtonPaid) {
  AwayFor(600);
  const double offer = OfflineMgr::Instance().OfferReward();
  const double before = Cash();
  ASSERT_EQ(Tap("btnAD"), "ok\n");
  ASSERT_TRUE(WindowMgr::Instance().CloseTopPopup());
  Frames(2);
  EXPECT_EQ(Cash(), engine::RoundHalfEven(before + offer));
  EXPECT_FALSE(IsOpen());
}

TEST_F(OfflineWindowTest, NoIncomeNoWindow) {
  FactoryMgr::Instance().TotalPerSecondIncome = 0.0;
  AwayFor(600);
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(OfflineMgr::Instance().OfferReward(), 0.0);
}

// One pop-up at a time: the offer waits until the last announcement is answered.
TEST_F(OfflineWindowTest, TheWindowWaitsForTheNewFloorAnnouncement) {
  NewFloorQueue::Announce(NewFloorInfo(true, 1, 2, 5.0));  // a new product
  NewFloorQueue::Announce(NewFloorInfo(true, 1, 3, 9.0));
  ASSERT_TRUE(WindowMgr::Instance().IsOpen("NewFloorWindow"));
  AwayFor(600);
  EXPECT_FALSE(IsOpen());
  EXPECT_GT(OfflineMgr::Instance().OfferReward(), 0.0) << "the offer is kept meanwhile";
  ASSERT_EQ(Run("newfloor-ok").rfind("ok", 0), 0u);
  EXPECT_FALSE(IsOpen()) << "the second announcement shows first";
  ASSERT_EQ(Run("newfloor-ok").rfind("ok", 0), 0u);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(WindowMgr::Instance().openList.back(), "OfflineWindow");
}

}  // namespace
}  // namespace bw::test
