// The spin wheel over the real game: the wheel laid out from the spin table,
// a spin paid by a watched ad that turns three seconds and stops with the
// drawn slot under the pointer, then pays and flies its icons; the buttons
// ignored while it turns; an empty table and a missing ad.
#include "ui/spin_window.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "app/commands.h"
#include "economy/currency_mgr.h"
#include "economy/currency_type.h"
#include "economy/factory_mgr.h"
#include "economy/tool_mgr.h"
#include "features/spin_mgr.h"
#include "refdata/d2_table_mgr.h"
#include "refdata/ref_spin.h"
#include "scene/scene_game.h"
#include "ui/toast_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

constexpr const char* kWindow = "Win_SpinWindow/Root/BG/";

class SpinWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterAdCommands(console());
    app::RegisterSpinCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  }

  // Replaces the shipped wheel with rows of (Index, RewardType, Value, Probability).
  static void Wheel(const std::string& rows) {
    RefSpin::cacheMap.Clear();
    D2TableMgr::LoadByTable<RefSpin>(
        RefSpin::cacheMap,
        D2TableMgr::LoadTableByText("spin", "spin\nIndex\tRewardType\tValue\tProbability\n" + rows, 2, 3));
    SpinMgr::Instance().Init();
  }
  // Eight rows, only `drawn` with a weight.
  static std::string EightRows(int drawn) {
    std::string rows;
    for (int i = 1; i <= 8; ++i)
      rows +=
          std::to_string(i) + (i % 2 ? "\tCoin\t60\t" : "\tDiamond\t5\t") + (i == drawn ? "1" : "0") + "\n";
    return rows;
  }
  void Open() { ASSERT_EQ(Run("tap Win_MainWindow/Root/Top/btnSpin/tip/BtnTip"), "ok\n"); }
  std::string Tap(const std::string& button) { return Run(std::string("tap ") + kWindow + button); }
  // Spin pressed, its ad watched (headless, it completes at the next frame).
  void Spin() {
    ASSERT_EQ(Tap("btnHire"), "ok\n");
    Frames(2);
  }
  static bool IsOpen() { return WindowMgr::Instance().IsOpen("SpinWindow"); }
  nlohmann::json Window() { return State()["spin"]["window"]; }
  static float Rotation() { return SpinWindow::Instance()->spinParent->localEulerAngles().z; }
};

TEST_F(SpinWindowTest, EightRowsLayTheirSlotsAnEighthApartWithTheirAmounts) {
  Wheel(EightRows(4));
  FactoryMgr::Instance().TotalPerSecondIncome = 2.5;
  Open();
  const nlohmann::json slots = Window()["slots"];
  ASSERT_EQ(slots.size(), 8u);
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(slots[i]["index"], i + 1);
    EXPECT_EQ(slots[i]["angle"].get<float>(), -45.0f * static_cast<float>(i));
    EXPECT_EQ(slots[i]["count"], i % 2 ? "5" : ToolMgr::ACNum(150, false, 3));
  }
}

TEST_F(SpinWindowTest, AWheelWithFewerSlotsShowsTheFirstRowsAndDrawsFromAll) {
  std::string rows;
  for (int i = 1; i <= 10; ++i)
    rows += std::to_string(i) + "\tDiamond\t" + std::to_string(i) + "\t" + (i == 10 ? "1" : "0") + "\n";
  Wheel(rows);
  Open();
  const nlohmann::json slots = Window()["slots"];
  ASSERT_EQ(slots.size(), 8u);
  EXPECT_EQ(slots[7]["index"], 8);
  // Row 10 has no slot: the wheel stops at 0 and the prize is paid all the same.
  const double diamonds = CurrencyMgr::Instance().Diamond();
  Spin();
  Seconds(SpinWindow::kTurnSeconds + 0.2);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 10);
  EXPECT_NEAR(std::remainder(Rotation(), 360.0f), 0.0f, 0.01f);
}

TEST_F(SpinWindowTest, FewerRowsThanSlotsHideTheRestAndSpreadOverTheWheel) {
  Wheel("1\tCoin\t60\t1\n2\tDiamond\t5\t1\n3\tCoin\t120\t2\n");
  Open();
  const nlohmann::json slots = Window()["slots"];
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[1]["angle"].get<float>(), -120.0f);
  EXPECT_EQ(slots[2]["angle"].get<float>(), -240.0f);
}

// The fourth row stands at -135 degrees: the wheel stops at 135, bringing it under the pointer.
TEST_F(SpinWindowTest, TheTurnEndsWithTheDrawnSlotUnderThePointerAndPays) {
  Wheel(EightRows(4));
  Open();
  const double diamonds = CurrencyMgr::Instance().Diamond(), cash = CurrencyMgr::Instance().Gold();
  BusSpy spy;
  Spin();
  ASSERT_TRUE(Window()["turning"]);
  EXPECT_EQ(Window()["drawn"], 4);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds);
  Seconds(SpinWindow::kTurnSeconds / 2);
  EXPECT_TRUE(Window()["turning"]) << "still turning half-way";
  Seconds(SpinWindow::kTurnSeconds / 2 + 0.2);
  EXPECT_FALSE(Window()["turning"]);
  EXPECT_NEAR(Rotation(), 135.0f, 0.01f);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash);
  const auto flights = Only(spy, SendType::ShowFlyCoin);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].payload[0].As<CurrencyType>(), CurrencyType::Diamond);
  EXPECT_EQ(flights[0].payload[2].As<int32_t>(), 5);
}

TEST_F(SpinWindowTest, ACoinRowPaysSecondsOfIncomeAndFliesTwentyCoins) {
  Wheel(EightRows(3));
  FactoryMgr::Instance().TotalPerSecondIncome = 2.5;
  Open();
  const double cash = CurrencyMgr::Instance().Gold();
  BusSpy spy;
  Spin();
  Seconds(SpinWindow::kTurnSeconds + 0.2);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash + 150);
  EXPECT_NEAR(Rotation(), 90.0f, 0.01f);
  const auto flights = Only(spy, SendType::ShowFlyCoin);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].payload[0].As<CurrencyType>(), CurrencyType::Cash);
  EXPECT_EQ(flights[0].payload[2].As<int32_t>(), 20);
}

TEST_F(SpinWindowTest, ButtonsAreIgnoredWhileTheWheelTurns) {
  Wheel(EightRows(2));
  Open();
  Spin();
  const size_t requests = State()["ads"]["requests"].size();
  const double diamonds = CurrencyMgr::Instance().Diamond();
  EXPECT_EQ(Tap("btnClose"), "ok\n");
  EXPECT_EQ(Tap("btnHire"), "ok\n");
  Frames(2);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(State()["ads"]["requests"].size(), requests) << "no second ad during the turn";
  Seconds(SpinWindow::kTurnSeconds + 0.2);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5) << "paid once";
  EXPECT_EQ(Tap("btnClose"), "ok\n");
  EXPECT_FALSE(IsOpen());
}

// The back key closes the top pop-up without asking the window: the watched ad still pays.
TEST_F(SpinWindowTest, ClosedByTheBackKeyMidTurnThePrizeIsStillPaid) {
  Wheel(EightRows(2));
  Open();
  const double diamonds = CurrencyMgr::Instance().Diamond();
  Spin();
  ASSERT_TRUE(Window()["turning"]);
  ASSERT_TRUE(WindowMgr::Instance().CloseTopPopup());
  Seconds(SpinWindow::kTurnSeconds + 0.2);
  EXPECT_EQ(CurrencyMgr::Instance().Diamond(), diamonds + 5);
}

TEST_F(SpinWindowTest, NoAdReadyOrAClosedAdLeaveTheWheelStanding) {
  Wheel(EightRows(2));
  Open();
  ASSERT_EQ(Run("ad notready").rfind("ok", 0), 0u);
  EXPECT_EQ(Tap("btnHire"), "ok\n");
  Frames(2);
  EXPECT_FALSE(Window()["turning"]);
  EXPECT_EQ(ToastLog::Texts().back(), "No Ad Ready!");

  ASSERT_EQ(Run("ad ready").rfind("ok", 0), 0u);
  EXPECT_EQ(Tap("btnHire"), "ok\n");
  ASSERT_EQ(Run("ad close").rfind("ok", 0), 0u);
  Frames(2);
  EXPECT_FALSE(Window()["turning"]);
}

TEST_F(SpinWindowTest, AnEmptyTableSaysSoAndAsksForNoAd) {
  Wheel("");
  Open();
  EXPECT_TRUE(Window()["slots"].empty());
  const size_t requests = State()["ads"]["requests"].size();
  EXPECT_EQ(Tap("btnHire"), "ok\n");
  Frames(2);
  EXPECT_FALSE(Window()["turning"]);
  EXPECT_EQ(State()["ads"]["requests"].size(), requests);
  EXPECT_EQ(State()["ads"]["showing"], nullptr);
  ASSERT_FALSE(ToastLog::Texts().empty());
  EXPECT_EQ(ToastLog::Texts().back(), "No reward available");
}

}  // namespace
}  // namespace bw::test
