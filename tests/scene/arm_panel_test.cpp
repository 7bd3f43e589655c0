// The arm's level-up panel in the headless game: its texts up to the top
// level, and the tutorial's arm step, whose pointers hold the panel open until
// the level is bought.
#include "economy/currency_mgr.h"
#include "economy/robotic_info.h"
#include "economy/tool_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "panel_game.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

class ArmPanelTest : public PanelGame {
 protected:
  void SetUp() override {
    PanelGame::SetUp();
    OpenFirstFloor();
  }
  static RoboticInfo& ArmModel() { return *Factory().RoboticInfo; }
};

TEST_F(ArmPanelTest, TextsFollowTheArmUpToItsTopLevel) {
  Run("addcash 1e30");
  const struct {
    int32_t level;
    bool max;
  } cases[] = {{1, false}, {19, false}, {20, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    ArmModel().SetLevel(c.level);
    RoboticUI& ui = Arm_UI();
    ui.Refresh();
    EXPECT_EQ(TextOf(ui.txtLevel), "Lv" + std::to_string(c.level));
    EXPECT_EQ(TextOf(ui.txtInfo), ArmModel().SecProduction());
    EXPECT_EQ(TextOf(ui.txtCost), c.max ? "Max" : ToolMgr::ACNum(ArmModel().GetUpgradeCost(), false, 3));
    EXPECT_EQ(ui.maxTran->gameObject().activeSelf(), c.max);
    EXPECT_EQ(ui.grayTran->gameObject().activeSelf(), c.max);
    EXPECT_EQ(Shown(ui.btnUI), !c.max) << "the hint shows while a level can be bought";
  }
}

TEST_F(ArmPanelTest, TheTutorialsPointersHoldThePanelOpenUntilTheLevelIsBought) {
  Run("addcash 1e9");
  SetGuide(3);
  RoboticUI& ui = Arm_UI();
  EXPECT_TRUE(ui.guide->activeSelf());
  ui.btnUI->Press();
  Frames(30);
  ASSERT_TRUE(ui.isOpen);
  EXPECT_FALSE(ui.guide->activeSelf());
  EXPECT_TRUE(ui.guide2->activeSelf());

  Send::SendMsg(SendType::CloseUpgradeUI);  // a tap on the ground
  ui.btnUI->Press();                        // or on the hint again
  EXPECT_TRUE(ui.isOpen);

  ui.btnUpgrade->Press();
  EXPECT_EQ(ArmModel().Level(), 2);
  EXPECT_EQ(GuideMgr::Instance().GuideID(), 4);
  EXPECT_FALSE(ui.isOpen) << "the arm's step closes the panel";
  EXPECT_FALSE(ui.guide2->activeSelf());
}

TEST_F(ArmPanelTest, AfterTheTutorialAnyTapElsewhereClosesThePanel) {
  Run("addcash 1e9");
  SetGuide(20);
  RoboticUI& ui = Arm_UI();
  Arm().btnOpen->Press();  // a press on the arm itself
  ASSERT_TRUE(ui.isOpen);
  BusSpy spy;
  Send::SendMsg(SendType::CloseUpgradeUI);
  EXPECT_FALSE(ui.isOpen);
  EXPECT_EQ(Only(spy, SendType::RecoverCameraSize).size(), 1u);
}

TEST_F(ArmPanelTest, APanelWithoutItsArmSaysSo) {
  RoboticUI ui(Arm().UIGo, Arm().InfoUIGo);
  ExpectError("FloorInfo is null!");
  ui.SetData(nullptr);
  ui.ClearData();
}

}  // namespace
}  // namespace bw::test
