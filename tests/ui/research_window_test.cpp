// The research window over the real game: opened by the main screen's button,
// its two tabs, what each entry offers as the player's stars and diamonds
// change, and the buy and ad buttons pressed by their node paths.
#include "ui/research_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "economy/currency_mgr.h"
#include "economy/upgrade_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "refdata/ref_upgrade.h"
#include "scene/scene_game.h"
#include "ui/upgrade_view.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

constexpr const char* kResearchButton = "Win_MainWindow/Root/BG/btnUpgrade";
constexpr const char* kWindow = "Win_ResearchWindow/Root/BG/";

// Each test starts with no stars and no diamonds and gives itself what it needs. Window() and
// Entry() dereference the window's instance, so they belong after Open().
class ResearchWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    app::RegisterResearchCommands(console());
    app::RegisterAdCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
    CurrencyMgr::Instance().SetStar(0);
    CurrencyMgr::Instance().SetDiamond(0);
  }

  static bool IsOpen() { return WindowMgr::Instance().IsOpen("ResearchWindow"); }
  static ResearchWindow& Window() { return *ResearchWindow::Instance(); }
  void Open() {
    ASSERT_EQ(Run(std::string("tap ") + kResearchButton), "ok\n");
    Frames(2);
    ASSERT_TRUE(IsOpen());
  }
  // Looks a research up by its Index in the reference data, not by its place in the list. An
  // unknown index marks the test failed and returns the first research, only so that the reference
  // is valid.
  static UpgradeInfo& Research(int32_t index) {
    for (const auto& info : UpgradeMgr::Instance().AllInfos())
      if (info->refUpgrade->Index == index) return *info;
    ADD_FAILURE() << "no research " << index;
    return *UpgradeMgr::Instance().AllInfos().front();
  }
  // The entry on screen drawing research `index`, in the tab shown.
  static UpgradeView* Entry(int32_t index) {
    ResearchWindow& w = Window();
    const UpgradePanelProxy& tab = w.upgradeType == UpgradeType::Common ? *w.common : *w.epic;
    // Only entries on screen have a cell to inspect, so the search goes through the visible ids
    // and matches the research that each cell's view holds at the moment.
    for (int id : tab.circularScroll->VisibleIds()) {
      auto* view = tab.circularScroll->GetCell(id)->GetComponent<UpgradeView>();
      if (view && view->upgradeInfo && view->upgradeInfo->refUpgrade->Index == index) return view;
    }
    ADD_FAILURE() << "research " << index << " is not on screen";
    // Callers must check for null before using the view, as ADD_FAILURE does not stop the test.
    return nullptr;
  }
  // Being active in the hierarchy also requires every parent to be active, so a button under a
  // hidden node counts as not shown.
  static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
  static bool Shown(const engine::Transform* t) { return t && t->gameObject().activeInHierarchy(); }
  std::string Tap(const engine::Component* button) { return Run("tap " + button->transform().Path()); }
};

TEST_F(ResearchWindowTest, TheMainScreensButtonOpensItOnTheTabLastShown) {
  Open();
  ResearchWindow& w = Window();
  EXPECT_EQ(w.upgradeType, UpgradeType::Common);
  EXPECT_TRUE(w.common->ItemGO->activeSelf());
  EXPECT_FALSE(w.epic->ItemGO->activeSelf());
  EXPECT_FALSE(w.common->upgradeTemplate->activeSelf()) << "the entry template shows";
  EXPECT_EQ(w.common->circularScroll->count(), 7);
  EXPECT_EQ(w.epic->circularScroll->count(), 7);
  // Ids in the list begin at 1, not 0.
  EXPECT_EQ(w.common->circularScroll->VisibleIds().front(), 1);

  EXPECT_EQ(Run(std::string("tap ") + kWindow + "btnEpic"), "ok\n");
  EXPECT_EQ(w.upgradeType, UpgradeType::Epic);
  EXPECT_FALSE(w.common->ItemGO->activeSelf());
  EXPECT_TRUE(w.epic->ItemGO->activeSelf());

  EXPECT_EQ(Run(std::string("tap ") + kWindow + "btnClose"), "ok\n");
  Frames(30);
  EXPECT_FALSE(IsOpen());
  Open();
  // The window is fetched again after reopening, so nothing here depends on the earlier reference
  // still being good.
  EXPECT_EQ(Window().upgradeType, UpgradeType::Epic) << "the tab is kept across closing";
  EXPECT_TRUE(Window().epic->ItemGO->activeSelf());
  EXPECT_EQ(Run(std::string("tap ") + kWindow + "btnCommon"), "ok\n");
  EXPECT_TRUE(Window().common->ItemGO->activeSelf());
}

TEST_F(ResearchWindowTest, TheAdButtonShowsOnlyOnACommonEntryTheStarsCannotPayBelowItsMaximum) {
  // Stars decide the Common cases and diamonds the Epic ones. The expected flags are the ad
  // button, the grey state of the buy button and the cover shown at the maximum level.
  struct Case {
    const char* name;
    int32_t index;
    UpgradeType tab;
    double stars, diamonds;
    int32_t level;
    bool ad, grey, maxCover;
  } cases[] = {
      {"CommonAffordable", 12, UpgradeType::Common, 1000, 0, 0, false, false, false},
      {"CommonUnaffordable", 12, UpgradeType::Common, 0, 0, 3, true, true, false},
      {"CommonAtMax", 12, UpgradeType::Common, 0, 0, 10, false, true, true},
      {"EpicUnaffordable", 101, UpgradeType::Epic, 0, 0, 0, false, true, false},
      {"EpicAffordable", 101, UpgradeType::Epic, 0, 1000, 0, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Level and money are set before opening, so each case checks the first drawing of the entry.
    Research(c.index).SetLv(c.level);
    CurrencyMgr::Instance().SetStar(c.stars);
    CurrencyMgr::Instance().SetDiamond(c.diamonds);
    Open();
    // The window reopens on the tab last shown, so each case picks its tab itself instead of
    // relying on the one before.
    Window().ChangeUpgradeType(c.tab);
    UpgradeView* view = Entry(c.index);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Shown(view->btnFree), c.ad);
    // At the maximum the cover replaces the buy button, grey overlay included. CommonAtMax has
    // grey and maxCover both true, so the overlay is expected hidden.
    EXPECT_EQ(Shown(view->trBtnUnactive), c.grey && !c.maxCover);
    EXPECT_EQ(Shown(view->imgOver), c.maxCover);
    EXPECT_EQ(Shown(view->btnUpgrade), !c.maxCover);
    EXPECT_EQ(view->txtLv->text(), "LV " + std::to_string(c.level));
    if (c.ad) {
      EXPECT_EQ(view->txtFreeCount->text(), "level+1");
    }
    // Every case has to leave the window closed, because the next one taps the main screen's
    // button to open it.
    Window().CloseWindow();
    Frames(30);
  }
}

TEST_F(ResearchWindowTest, StarsArrivingWhileOpenTakeTheAdButtonAwayAndTheBuyButtonPays) {
  Open();
  UpgradeView* view = Entry(12);
  ASSERT_NE(view, nullptr);
  EXPECT_TRUE(Shown(view->btnFree));
  // The command answers "ok" for a grey button too, so only the level below tells whether anything
  // was bought.
  EXPECT_EQ(Tap(view->btnUpgrade), "ok\n");
  EXPECT_EQ(Research(12).Lv(), 0) << "the grey button bought a level";

  CurrencyMgr::Instance().SetStar(100);
  // No frame runs between the new balance and this check: the open entry has to be redrawn within
  // the SetStar call.
  EXPECT_FALSE(Shown(view->btnFree)) << "the star change did not reach the open window";
  EXPECT_FALSE(Shown(view->trBtnUnactive));
  // The price is taken before the tap, while the research is still at level 0; afterwards it would
  // be asked for at level 1.
  const double cost = Research(12).GetCost();
  EXPECT_EQ(Tap(view->btnUpgrade), "ok\n");
  EXPECT_EQ(Research(12).Lv(), 1);
  EXPECT_NEAR(CurrencyMgr::Instance().Star(), 100 - cost, 1e-3);
  EXPECT_EQ(view->txtLv->text(), "LV 1");
  EXPECT_FALSE(view->txtFill->text().empty()) << "a bought level shows its bonus";
}

TEST_F(ResearchWindowTest, TheAdButtonGivesOneLevelOnlyForAnAdWatchedToTheEnd) {
  Open();
  UpgradeView* view = Entry(11);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Shown(view->btnFree));

  EXPECT_EQ(Tap(view->btnFree), "ok\n");
  // Closing the ad before any frame has run ends it unwatched, since a rewarded ad left alone
  // completes in the frames that follow.
  EXPECT_EQ(Run("ad close").rfind("ok", 0), 0u);
  Frames(2);
  EXPECT_EQ(Research(11).Lv(), 0) << "a closed ad gave a level";
  EXPECT_TRUE(IsOpen());

  EXPECT_EQ(Tap(view->btnFree), "ok\n");
  // This time nothing closes the ad, so it runs to its end here and the level is granted.
  Frames(2);
  EXPECT_EQ(Research(11).Lv(), 1);
  EXPECT_DOUBLE_EQ(CurrencyMgr::Instance().Star(), 0) << "the free level was paid for";
  EXPECT_EQ(view->txtLv->text(), "LV 1");
  EXPECT_TRUE(Shown(view->btnFree)) << "still unaffordable: the next level is offered too";
}

TEST_F(ResearchWindowTest, TheStateLineListsEveryRowAndTheEntriesOnScreen) {
  // The amount sits between two prices: 20 stars cover the 19 of row 1 but not the 38 of row 0, so
  // one row is affordable and the other offers the ad.
  CurrencyMgr::Instance().SetStar(20);
  nlohmann::json closed = State()["research"];
  EXPECT_TRUE(closed["window"].is_null());
  // Seven Common rows come first and seven Epic ones after them, so row 7 is the first Epic. The
  // rows are listed with the window closed too; only "window" is null then.
  ASSERT_EQ(closed["rows"].size(), 14u);
  EXPECT_EQ(closed["rows"][1]["index"], 12);
  EXPECT_EQ(closed["rows"][1]["affordable"], true) << "19 stars buy it";
  EXPECT_EQ(closed["rows"][0]["ad"], true) << "38 stars do not";
  EXPECT_EQ(closed["rows"][7]["type"], "Epic");
  EXPECT_EQ(closed["rows"][7]["ad"], false);

  Open();
  nlohmann::json open = State()["research"]["window"];
  EXPECT_EQ(open["tab"], "Common");
  ASSERT_FALSE(open["entries"].empty());
  // Entries follow the rows' order, so entry 1 is research 12, the one the stars can pay for.
  const std::string buy = open["entries"][1]["buy"];
  EXPECT_EQ(Run("tap " + buy), "ok\n");
  EXPECT_EQ(Research(12).Lv(), 1);
  // The snapshot was taken before the purchase, when 20 stars still covered this entry; an entry
  // without an ad button has null in place of a path.
  EXPECT_TRUE(open["entries"][1]["ad"].is_null());
  EXPECT_EQ(Run("tap " + open["entries"][0]["ad"].get<std::string>()), "ok\n");
}

}  // namespace
}  // namespace bw::test
