// A floor's level-up panel in the headless game: its texts and stars by
// level, the top level's reset, the hint button and pointers through the
// tutorial, and the one level-up panel open at a time.
#include "core/object_pool.h"
#include "economy/currency_mgr.h"
#include "economy/floor_info.h"
#include "economy/tool_mgr.h"
#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "panel_game.h"
#include "refdata/language_mgr.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

// The tests set a floor's level, resets or the tutorial step, refresh the panel where the change
// does not reach it alone, and read back its texts, stars and buttons. Others press the real
// buttons and follow the effect into the floor and the currency. Floor 1 is open in each test, and
// opening a panel takes some frames of animation. The isOpen flag changes with the press itself,
// while the visible face is checked only after those frames.
constexpr int32_t kGerman = 15;

class FloorPanelTest : public PanelGame {
 protected:
  void SetUp() override {
    PanelGame::SetUp();
    // Comes after the base set-up, which has to build the game before a floor can be opened in it.
    OpenFirstFloor();
  }
  // Takes the floor's position in the shown factory and goes through its view, so the floor must
  // have a view.
  static FloorInfo& FloorModel(int32_t index) { return *Floor(index).FloorInfo; }
  // Floor 2 built too, paid with granted cash and diamonds.
  void OpenSecondFloor() {
    Run("addcash 1e9");
    Run("adddiamond 100");
    // The first unlock pays the cash and starts the build timer, the skip ends the timer for
    // diamonds, and the second unlock opens the floor. None of the three can change places.
    ASSERT_EQ(Run("unlock 2").rfind("ok", 0), 0u);
    ASSERT_EQ(Run("skip 2 diamond").rfind("ok", 0), 0u);
    ASSERT_EQ(Run("unlock 2").rfind("ok", 0), 0u);
    Run("newfloor-ok");
  }
  static int LitStars(const FloorUI& ui) {
    int lit = 0;
    // Counts each star's own flag, which holds even while a parent is hidden, so the stars can be
    // checked on a closed panel.
    for (const engine::Transform* star : ui.starList) lit += star->gameObject().activeSelf() ? 1 : 0;
    return lit;
  }
  // The face counts as shown only if its parents are active too; a missing face counts as hidden.
  static bool FaceShown(const engine::GameObject* face) { return face && face->activeInHierarchy(); }
};

TEST_F(FloorPanelTest, StarsStepEveryFiveLevelsUpToFourThenFiveAtTheTop) {
  ASSERT_EQ(Floor_UI(1).starList.size(), 5u);
  // One star to begin with and one more for every five levels, held at four until the top: level
  // 14 gives 1 + 2 = 3, level 24 would give 5 but stays at 4, and level 25 lights the fifth.
  const std::pair<int32_t, int> cases[] = {{1, 1}, {4, 1}, {5, 2}, {14, 3}, {15, 4}, {24, 4}, {25, 5}};
  for (const auto& [level, stars] : cases) {
    SCOPED_TRACE(level);
    FloorModel(1).SetLevel(level);
    Floor_UI(1).Refresh();
    EXPECT_EQ(LitStars(Floor_UI(1)), stars);
  }
}

TEST_F(FloorPanelTest, TheTopLevelOffersAResetUntilTheFloorHasAsManyAsItsPosition) {
  SetGuide(20);
  const struct {
    int32_t resets;
    bool reset, upgrade, badge, hint, medal;
  } cases[] = {
      {0, true, false, true, true, false},   // below floor 1's position: the reset button instead
      {1, false, true, false, false, true},  // as many as its position: Max, nothing to do
  };
  // 25 is the top level, so both cases read Max and grey; only the number of resets tells them
  // apart.
  FloorModel(1).SetLevel(25);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.resets);
    FloorModel(1).SetPrestigeLv(c.resets);
    FloorUI& ui = Floor_UI(1);
    ui.Refresh();
    EXPECT_EQ(TextOf(ui.txtCost), "Max");
    EXPECT_TRUE(ui.maxTran->gameObject().activeSelf());
    EXPECT_TRUE(ui.grayTran->gameObject().activeSelf());
    EXPECT_EQ(ui.btnReset->gameObject().activeSelf(), c.reset);
    EXPECT_EQ(ui.btnUpgrade->gameObject().activeSelf(), c.upgrade);
    EXPECT_EQ(ui.resetTipTran->gameObject().activeSelf(), c.badge);
    EXPECT_EQ(Shown(ui.btnUI), c.hint);
    EXPECT_EQ(ui.imgMedal->gameObject().activeSelf(), c.medal);
    // The animator's flag is the reverse of the reset offer: it is off while the reset button
    // stands and on when the plain level-up button does.
    EXPECT_EQ(ui.uiBtnAni->GetBool("Hint"), !c.reset);
  }
}

TEST_F(FloorPanelTest, LevelCostAndIncomeFollowTheFloorAndTheLanguage) {
  SetGuide(20);
  FloorModel(1).SetLevel(5);
  FloorUI& ui = Floor_UI(1);
  ui.Refresh();
  Floor(1).btnUI->Press();
  Frames(30);
  EXPECT_EQ(TextOf(ui.txtLevel), "Lv5");
  EXPECT_EQ(TextOf(ui.txtCost), ToolMgr::ACNum(FloorModel(1).GetUpgradeCost(), false, 3));
  EXPECT_EQ(TextOf(ui.txtIncome), ToolMgr::ACNum(FloorModel(1).GetGain(), false, 3));
  LanguageMgr::Instance().SwitchLanguage(kGerman);
  // The language switch rewrites the open panel by itself; Refresh is needed only after the level
  // is changed in the model.
  EXPECT_EQ(TextOf(ui.txtLevel), "Stufe 5");
  EXPECT_EQ(TextOf(ui.txtCost), ToolMgr::ACNum(FloorModel(1).GetUpgradeCost(), false, 3));
  FloorModel(1).SetLevel(25);
  ui.Refresh();
  EXPECT_EQ(TextOf(ui.txtCost), "Max.");
  LanguageMgr::Instance().SwitchLanguage(LanguageMgr::kEnglish);
  EXPECT_EQ(TextOf(ui.txtCost), "Max");
}

TEST_F(FloorPanelTest, TheHintButtonWaitsForTheTutorialsFloorStep) {
  // With the cash in hand, a missing hint button can only be due to the tutorial step.
  Run("addcash 1e9");
  const std::pair<int32_t, bool> cases[] = {{0, false}, {1, false}, {2, false}, {3, false},
                                            {4, true},  {5, true},  {20, true}};
  for (const auto& [step, shown] : cases) {
    SCOPED_TRACE(step);
    SetGuide(step);
    EXPECT_EQ(Shown(Floor_UI(1).btnUI), shown);
  }
}

TEST_F(FloorPanelTest, TheTutorialPointsAtTheFirstFloorsLevelUpWhenItIsAffordable) {
  SetGuide(4);
  FloorUI& ui = Floor_UI(1);
  EXPECT_FALSE(ui.guide->activeSelf()) << "pointed without the cash";
  Run("addcash 1e9");
  // The step is set again so that the panel judges its pointers anew with the cash now there.
  SetGuide(4);
  EXPECT_TRUE(ui.guide->activeSelf());
  ui.btnUI->Press();
  Frames(30);
  EXPECT_FALSE(ui.guide->activeSelf()) << "the hint's pointer stays over an open panel";
  EXPECT_TRUE(ui.guide2->activeSelf());
  ui.btnUpgrade->Press();
  EXPECT_EQ(FloorModel(1).Level(), 2);
  // Buying the level is what completes step 4, and moving on to step 5 takes both pointers down.
  EXPECT_EQ(GuideMgr::Instance().GuideID(), 5);
  EXPECT_FALSE(ui.guide->activeSelf());
  EXPECT_FALSE(ui.guide2->activeSelf());
}

TEST_F(FloorPanelTest, OneLevelUpPanelIsOpenAtATime) {
  SetGuide(20);
  OpenSecondFloor();
  FloorUI& first = Floor_UI(1);
  FloorUI& second = Floor_UI(2);
  RoboticUI& arm = Arm_UI();

  Floor(1).btnUI->Press();  // a press on the machine itself
  Frames(30);
  EXPECT_TRUE(first.isOpen);
  EXPECT_TRUE(FaceShown(first.RootGo));

  second.btnUI->Press();
  Frames(30);
  // Opening the second floor's panel must close the first; the frames before let its closing
  // animation hide the face as well.
  EXPECT_FALSE(first.isOpen);
  EXPECT_FALSE(FaceShown(first.RootGo));
  EXPECT_TRUE(second.isOpen);

  arm.btnUI->Press();
  EXPECT_FALSE(second.isOpen);
  EXPECT_TRUE(arm.isOpen);

  arm.btnUI->Press();
  EXPECT_FALSE(arm.isOpen) << "a second press closes the panel";
  second.btnUI->Press();
  // Created after the panel was opened, so that it hears only what the closing sends.
  BusSpy spy;
  Send::SendMsg(SendType::CloseUpgradeUI);  // a tap on the empty ground
  EXPECT_FALSE(second.isOpen);
  // The camera is given back its size once, not once for each panel in the factory.
  EXPECT_EQ(Only(spy, SendType::RecoverCameraSize).size(), 1u);
}

TEST_F(FloorPanelTest, TheLevelUpButtonBuysOneLevel) {
  SetGuide(20);
  Run("addcash 1e9");
  FloorUI& ui = Floor_UI(1);
  ui.btnUI->Press();
  Frames(30);
  // Read before the press, because afterwards the floor would quote the price of its next level.
  const double cost = FloorModel(1).GetUpgradeCost();
  const double cash = CurrencyMgr::Instance().Gold();
  ui.btnUpgrade->Press();
  EXPECT_EQ(FloorModel(1).Level(), 2);
  EXPECT_EQ(CurrencyMgr::Instance().Gold(), cash - cost);
  EXPECT_EQ(TextOf(ui.txtLevel), "Lv2");
}

TEST_F(FloorPanelTest, APanelWithoutItsFloorSaysSo) {
  engine::GameObject* go = ObjectPool::Instance().Get("Factory", "Level UP UI", false);
  ASSERT_NE(go, nullptr);
  FloorUI ui(go);
  ExpectError("FloorInfo is null!");
  // A null floor must be logged and survived, and ClearData after it must cope with a panel that
  // holds nothing.
  ui.SetData(nullptr);
  ui.ClearData();
}

}  // namespace
}  // namespace bw::test
