// The tip column and its windows over the real game: a gift's button opening
// the cash gift window (collect shown two seconds late, ×10 for a watched ad),
// the treasure chest sold with an interstitial after it, hints leading to
// their feature's window, and tips that no window takes.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>

#include "app/commands.h"
#include "app/state_controls.h"
#include "core/local_save.h"
#include "economy/currency_mgr.h"
#include "economy/factory_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/math/rounding.h"
#include "engine/ui/rect_transform.h"
#include "features/tip_gift_info.h"
#include "features/tip_guide_info.h"
#include "features/tip_mgr.h"
#include "scene/scene_game.h"
#include "support/log_oracle.h"
#include "ui/gold_item_window.h"
#include "ui/main_window.h"
#include "ui/tip_gift_window.h"
#include "ui/tip_guide_window.h"
#include "ui/toast_window.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

using app::Shown;

// Each test puts a tip into the column through the families' own methods, then takes it as a
// player would, by tapping the button whose path `State()` reports. The windows opened this way
// are checked both through the state JSON and through their instances.
class TipWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterAdCommands(console());
    app::RegisterTipCommands(console());
    // `rfind("ok", 0)` looks at position 0 only, so it is a prefix test: the answer may carry more
    // text after "ok".
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
    OpenFirstFloor();
    Frames(2);
    // A fatal failure in SetUp keeps the test body from running, so no test starts on a factory
    // that earns nothing.
    ASSERT_GT(FactoryMgr::Instance().TotalPerSecondIncome, 0.0);
  }

  static TipGift& Gifts() { return TipMgr::Instance().tipGift; }
  static TipGuide& Hints() { return TipMgr::Instance().tipGuide; }
  static double Cash() { return CurrencyMgr::Instance().Gold(); }
  // The cash after `added`: the cash is kept in whole units.
  static double CashAfter(double before, double added) { return engine::RoundHalfEven(before + added); }
  // The window manager keys its windows by class name, so the type is turned into that string
  // before the lookup.
  template <typename W>
  static bool IsOpen() {
    return WindowMgr::Instance().IsOpen(WindowMgr::ClassName<W>());
  }
  // Taps the newest button of the tip column; false when none shows.
  bool TapNewestTip() {
    // The state lists the tips oldest first, which makes the last entry the newest button. An
    // empty column returns false before `back()` is reached; the loop that taps until nothing is
    // left relies on this.
    nlohmann::json tips = State()["tips"];
    if (tips.empty()) return false;
    const bool ok = Run("tap " + tips.back()["path"].get<std::string>()) == "ok\n";
    // The frames run even after a refused tap, so the caller finds the scene settled whichever
    // result comes back.
    Frames(2);
    return ok;
  }
  std::string Tap(const nlohmann::json& path) { return Run("tap " + path.get<std::string>()); }
  // The cast is unchecked: it holds because the guide family's list contains only hints. A tip of
  // another family put into that list would be read as the wrong type here.
  static TipGuideInfo& Hint(int32_t index) {
    for (const auto& tip : Hints().infoList) {
      auto& hint = static_cast<TipGuideInfo&>(*tip);
      if (hint.refTipGuide->Index == index) return hint;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so some valid
    // reference must still be returned. The first hint serves, which needs a list that is not
    // empty.
    ADD_FAILURE() << "no hint " << index;
    return static_cast<TipGuideInfo&>(*Hints().infoList.front());
  }
  // Counts every interstitial requested since the list began, so a test has to compare the number
  // before and after its action and not expect an absolute one.
  int Interstitials() {
    const nlohmann::json state = State();
    int n = 0;
    for (const auto& r : state["ads"]["requests"]) n += r["placement"] == "Interstitial" ? 1 : 0;
    return n;
  }
};

TEST_F(TipWindowTest, TheColumnGrowsWithItsButtonsAndReusesTheIdleOnes) {
  const TipPanelProxy& column = *MainWindow::Instance()->topPanelProxy->tipPanelProxy;
  Gifts().RandomTip();
  Gifts().RandomGold();
  nlohmann::json tips = State()["tips"];
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[0]["kind"], "Cash");
  EXPECT_EQ(tips[0]["icon"], "chest_16");
  EXPECT_EQ(tips[1]["kind"], "GoldProduct");
  EXPECT_EQ(tips[1]["icon"], "Upgrade_Treasure");
  // Each visible button takes 112 units plus a gap of 14, so two give 252 and, once one has been
  // tapped away, the column shrinks to 126.
  EXPECT_FLOAT_EQ(column.rectTr->sizeDelta().y, 2 * (112.0f + 14.0f));

  ASSERT_TRUE(TapNewestTip());
  WindowMgr::Instance().CloseWindow<GoldItemWindow>();
  EXPECT_FLOAT_EQ(column.rectTr->sizeDelta().y, 112.0f + 14.0f);
  // The tap left the second button idle. A tip of the other family must now take over that object,
  // which shows in its path still holding "tip2" and in the list staying at two entries.
  Hint(2).Use();
  tips = State()["tips"];
  ASSERT_EQ(tips.size(), 2u);
  EXPECT_EQ(tips[1]["family"], "Guide");
  EXPECT_EQ(tips[1]["icon"], "tip!03");
  EXPECT_NE(tips[1]["path"].get<std::string>().find("/Tip/tip2/"), std::string::npos)
      << tips[1]["path"] << " was made although tip2 was idle";
  EXPECT_EQ(column.tipList.size(), 2u);
}

TEST_F(TipWindowTest, TheGiftWindowShowsItsCollectButtonTwoSecondsLateAtEveryOpening) {
  // The second round shows that the delay begins anew with each opening and that the button does
  // not stay visible from the round before.
  for (int opening = 1; opening <= 2; ++opening) {
    SCOPED_TRACE(opening);
    Gifts().RandomTip();
    ASSERT_TRUE(TapNewestTip());
    ASSERT_TRUE(IsOpen<TipGiftWindow>());
    const TipGiftWindow& window = *TipGiftWindow::Instance();
    nlohmann::json shown = State()["tipWindow"];
    EXPECT_EQ(shown["title"], "RANDOM GIFT");
    EXPECT_EQ(shown["desc"], "A happy customer sent you a gift!");
    EXPECT_EQ(shown["count"], ToolMgr::ACNum(window.reward, false, 3));
    EXPECT_EQ(shown["adCount"], ToolMgr::ACNum(window.reward * 10.0, false, 3));
    EXPECT_EQ(shown["adMul"], "x10");
    // A button that is not showing is reported as null in the state, so it offers no path to tap.
    EXPECT_TRUE(shown["buttons"]["ok"].is_null());
    // 1.9 seconds stay just short of the delay, and the further 0.2 bring the total to about 2.1,
    // just past it.
    Seconds(1.9);
    EXPECT_FALSE(Shown(window.btnOK));
    Seconds(0.2);
    ASSERT_TRUE(Shown(window.btnOK));

    // Both values are copied before the tap, because the window closes on collecting and the later
    // check should not depend on what it holds by then.
    const double before = Cash(), reward = window.reward;
    ASSERT_EQ(Tap(State()["tipWindow"]["buttons"]["ok"]), "ok\n");
    Frames(2);
    EXPECT_DOUBLE_EQ(Cash(), CashAfter(before, reward));
    EXPECT_FALSE(IsOpen<TipGiftWindow>());
    EXPECT_EQ(Gifts().curShowCount, 0) << "the closed window hands the gift back";
  }
}

TEST_F(TipWindowTest, TheAdButtonPaysTenTimesTheGiftOnlyForAWatchedAd) {
  // Covers the three ways out: an ad watched to its end pays ten times the reward and closes the
  // window, an ad closed early pays nothing and keeps the offer open, and with no ad ready only a
  // toast appears.
  struct Case {
    const char* readiness;
    const char* end;  // how the ad ends, or null when none shows
    double mul;       // paid, 0 for nothing
    bool open;        // the window still offers the gift afterwards
  } cases[] = {{"ready", "complete", 10, false}, {"ready", "close", 0, true}, {"notready", nullptr, 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.readiness) + " " + (c.end ? c.end : ""));
    Gifts().RandomTip();
    ASSERT_TRUE(TapNewestTip());
    const double before = Cash(), reward = TipGiftWindow::Instance()->reward;
    ASSERT_EQ(Run(std::string("ad ") + c.readiness).rfind("ok", 0), 0u);
    // Emptied so that the toast read below stems from this tap and not from an earlier round.
    ToastLog::Clear();
    ASSERT_EQ(Tap(State()["tipWindow"]["buttons"]["ad"]), "ok\n");
    if (c.end) {
      // The answer names the placement the ad was shown for, which proves that this window asked
      // for it.
      EXPECT_EQ(Run(std::string("ad ") + c.end).rfind("ok TipGift", 0), 0u);
    } else {
      EXPECT_EQ(ToastLog::Texts().back(), "No Ad Ready!");
    }
    Frames(2);
    EXPECT_DOUBLE_EQ(Cash(), CashAfter(before, reward * c.mul));
    EXPECT_EQ(IsOpen<TipGiftWindow>(), c.open);
    // After an unpaid round the window is still open and holds its gift. Closing it gives the gift
    // back, so the next round starts with a shown count of 0.
    WindowMgr::Instance().CloseWindow<TipGiftWindow>();
    Frames(2);
    EXPECT_EQ(Gifts().curShowCount, 0);
  }
}

TEST_F(TipWindowTest, SellingTheChestPaysItsPriceAndRequestsAnInterstitialClosingItPaysNothing) {
  Gifts().RandomGold();
  ASSERT_TRUE(TapNewestTip());
  ASSERT_TRUE(IsOpen<GoldItemWindow>());
  const GoldItemWindow& window = *GoldItemWindow::Instance();
  nlohmann::json shown = State()["tipWindow"];
  EXPECT_EQ(shown["desc"], "Great, we got a treasure chest. You can get a lot of money by selling it!");
  EXPECT_EQ(shown["count"], ToolMgr::ACNum(window.reward, false, 3));
  const double before = Cash(), reward = window.reward;
  // Taken just before the sale, so the check below counts only the request that the sale itself
  // adds.
  const int interstitials = Interstitials();
  ASSERT_EQ(Tap(shown["buttons"]["sell"]), "ok\n");
  Frames(2);
  EXPECT_DOUBLE_EQ(Cash(), CashAfter(before, reward));
  EXPECT_FALSE(IsOpen<GoldItemWindow>());
  EXPECT_EQ(Interstitials(), interstitials + 1);
  EXPECT_EQ(Gifts().curShowCount, 0);

  Gifts().RandomGold();
  ASSERT_TRUE(TapNewestTip());
  ASSERT_TRUE(WindowMgr::Instance().CloseTopPopup());
  Frames(30);
  // `before` and `reward` still belong to the first chest. The expected cash is therefore the
  // total after that one sale, and the second chest, closed unsold, must add nothing to it.
  EXPECT_DOUBLE_EQ(Cash(), CashAfter(before, reward));
  EXPECT_EQ(Gifts().curShowCount, 0);
}

TEST_F(TipWindowTest, AHintCountsItsTapAndItsButtonLeadsToTheFeature) {
  CurrencyMgr::Instance().SetStar(1e6);
  // One row per hint, in table order. The order matters: the check on `m_isShow` expects false for
  // the first five rows and true for the sixth, whose tap completes the set.
  struct Case {
    int32_t index;
    const char* button;
    const char* leadsTo;  // null: the button only closes the hint
  } cases[] = {{1, "GO", "ResearchWindow"}, {2, "OK", "MissionWindow"}, {3, "OK", "AchievementWindow"},
               {4, "GO", "ShopWindow"},     {5, "GO", "SpinWindow"},    {6, "OK", nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    TipGuideInfo& hint = Hint(c.index);
    hint.Use();
    ASSERT_TRUE(TapNewestTip());
    ASSERT_TRUE(IsOpen<TipGuideWindow>());
    EXPECT_EQ(hint.m_showCount, 1);
    // The table's last hint tapped once brings every hint back.
    EXPECT_EQ(hint.m_isShow, &c == std::end(cases) - 1);
    // The tap count is also written to the local save under a key ending in the hint's index, for
    // example TIP_GUIDE_KEY_3.
    EXPECT_EQ(LocalSave::GetInt("TIP_GUIDE_KEY_" + std::to_string(c.index), 0), 1);
    nlohmann::json shown = State()["tipWindow"];
    EXPECT_EQ(shown["desc"], hint.refTipGuide->Desc);
    EXPECT_EQ(shown["button"], c.button);
    ASSERT_EQ(Tap(shown["buttons"]["ok"]), "ok\n");
    Frames(30);
    EXPECT_FALSE(IsOpen<TipGuideWindow>());
    if (c.leadsTo) {
      EXPECT_TRUE(WindowMgr::Instance().IsOpen(c.leadsTo));
      WindowMgr::Instance().CloseWindow(c.leadsTo);
    } else {
      // Two windows are open whenever no pop-up is, so a count of two means the last hint closed
      // without opening a feature.
      EXPECT_EQ(State()["windows"].size(), 2u) << State()["windows"];
    }
    Frames(30);
    EXPECT_EQ(Hints().curShowCount, 0);
    EXPECT_FLOAT_EQ(hint.curTime, hint.refTipGuide->Time) << "a new cool-down starts";
  }
}

TEST_F(TipWindowTest, TipsOfTheWrongFamilyAreRefusedAndAGiftWithoutAWindowGoesBack) {
  TipInfo& gift = *Gifts().infoList.front();
  TipInfo& hint = Hint(2);
  // The gift window is handed a hint and the chest window a null tip. Neither may open, which the
  // count of two windows below confirms.
  ExpectError("tipGiftInfo cant be null");
  TipGiftWindow::Instance()->OpenWindow(&hint);
  GoldItemWindow::Instance()->OpenWindow(nullptr, 1);
  ExpectError("tipGuideInfo cant be null");
  TipGuideWindow::Instance()->SetData(&gift);
  EXPECT_EQ(State()["windows"].size(), 2u);
  ExpectError("TipGuideInfo is null!");
  WindowMgr::Instance().OpenWindow<TipGuideWindow>();
  WindowMgr::Instance().CloseWindow<TipGuideWindow>();

  // A kind no window shows: its tap opens nothing and the family may offer gifts again.
  RefTipGift none;
  none.TipGiftType = TipGiftType::None;
  // The entry keeps a pointer to the local `none`, so it has to leave the list before this test
  // returns.
  Gifts().infoList.push_back(std::make_unique<TipGiftInfo>(&Gifts(), &none));
  Gifts().firstGift = false;
  // The loop runs on the shown count and not on the number of calls, since a call of `RandomTip`
  // need not show another gift. It ends once two are out together.
  for (int shown = 0; shown < 2;) {
    Gifts().RandomTip();
    shown = Gifts().curShowCount;
  }
  // Cash gifts among them open their window, which gives them back on closing.
  while (TapNewestTip())
    if (IsOpen<TipGiftWindow>()) WindowMgr::Instance().CloseWindow<TipGiftWindow>();
  // Zero means that both kinds were handed back: the cash gifts by their closing window, the kind
  // without a window by the tap itself.
  EXPECT_EQ(Gifts().curShowCount, 0);
  // Removes the entry added at the back while `none` is still alive; the list must not keep a
  // pointer to it.
  Gifts().infoList.pop_back();
}

}  // namespace
}  // namespace bw::test
