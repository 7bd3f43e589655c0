// The arm, the collect button and the world arrows: what each does, and the tutorial steps they finish.
#include "actions/factory_actions.h"

#include "actions_fixture.h"

namespace bw::test {
namespace {

using actions::ActionResult;

// Only step 3 moves on, to step 4; at steps 2 and 20 the same purchase must leave the tutorial
// where it is. The arm is not reset between passes and gains a level in each, so its cost and
// level are read again every time instead of being fixed in the table.
TEST_F(ActionsTest, ArmLevelUpPaysAndFinishesOnlyTheArmStep) {
  BootPastTutorial();
  RoboticInfo& arm = *Factory(1).RoboticInfo;
  struct Case {
    int32_t step;
    int32_t after;
  };
  for (const Case& c : {Case{2, 2}, Case{3, 4}, Case{20, 20}}) {
    SCOPED_TRACE(c.step);
    GuideMgr::Instance().SetGuideID(c.step);
    const double cost = arm.GetUpgradeCost();
    const int32_t level = arm.Level();
    AddCash(cost);
    ActionResult result = actions::UpgradeArm(1);
    EXPECT_EQ(result.paid, cost);
    EXPECT_EQ(arm.Level(), level + 1);
    EXPECT_EQ(GuideMgr::Instance().GuideID(), c.after);
  }
}

TEST_F(ActionsTest, CollectCallsTheWorkerAndPaysThePile) {
  BootPastTutorial();
  struct Case {
    double pile;
    int32_t step;
    int32_t after;
    const char* text;
  };
  const Case cases[] = {
      {0, 2, 2, "collected=0 cash=0"},  // an empty pile finishes nothing
      {100, 2, 3, "collected=100 cash=100"},
      {100, 4, 4, "collected=100 cash=100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pile);
    // Cleared on every pass so that the cash figure is this collection alone: the third pass
    // answers cash=100, not 200.
    Currency().SetGold(0);
    Factory(1).SetCoin(c.pile);
    GuideMgr::Instance().SetGuideID(c.step);
    BusSpy spy;
    ActionResult result = actions::CollectCoin({});
    EXPECT_EQ(result.text, c.text);
    EXPECT_EQ(Factory(1).Coin(), 0.0);
    EXPECT_EQ(GuideMgr::Instance().GuideID(), c.after);
    // Fatal, because front() and back() below must not be called on an empty list.
    ASSERT_FALSE(spy.Messages().empty());
    // The collect message has to come first and the pile's change last; whatever is sent between
    // them is left open.
    EXPECT_EQ(spy.Messages().front().type, SendType::FactoryCoinCollect);
    EXPECT_EQ(spy.Messages().back().type, SendType::FactoryCoinChange);
    EXPECT_EQ(spy.Messages().back().payload[0].As<int32_t>(), 1);
  }
}

// The scene makes the move (it builds the next factory's view first); here only the request is seen.
TEST_F(ActionsTest, WorldArrowsAskTheSceneForTheNextOrPreviousFactory) {
  BootPastTutorial();
  {
    BusSpy spy;
    EXPECT_TRUE(actions::NextFactory().IsOk());
    ASSERT_EQ(spy.Messages().size(), 1u);
    EXPECT_EQ(spy.Messages()[0].type, SendType::NextFactory);
  }
  // Set before the spy exists, so that the exact count of two below holds only what
  // PreviousFactory sends. The answer still says factory=2, since the request alone moves nothing.
  FactoryMgr::Instance().SetCurFactoryID(2);
  BusSpy spy;
  ActionResult result = actions::PreviousFactory();
  EXPECT_EQ(result.text, "factory=2");
  ASSERT_EQ(spy.Messages().size(), 2u);
  EXPECT_EQ(spy.Messages()[0].type, SendType::ShowTopPanel);
  EXPECT_EQ(spy.Messages()[1].type, SendType::PreFactory);
}

}  // namespace
}  // namespace bw::test
