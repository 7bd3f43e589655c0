// The factory view of the shipped template: the belt layout as floors 4 and 7
// open, the arm's production, moving between factories and worlds, and the
// off-screen income of a cleared view.
#include <gtest/gtest.h>

#include <string>

#include "core/object_pool.h"
#include "core/send.h"
#include "economy/floor_info.h"
#include "economy/floor_state.h"
#include "economy/robotic_info.h"
#include "engine/anim/animator.h"
#include "engine/fx/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/spline/spline_mover.h"
#include "engine/spline/spline_path.h"
#include "scene/ani_event_proxy.h"
#include "scene/box_line_view.h"
#include "scene/floor_proxy.h"
#include "scene/product_view.h"
#include "scene/scene_game.h"
#include "scene/spline_move_proxy.h"
#include "support/expect_near.h"
#include "support/scene_count.h"

namespace bw::test {
namespace {

using FactoryViewTest = SceneGame;

using engine::ExpectNear;

// The tests play the factory scene on simulated time and compare the view with the economy model
// behind it. A floor opened in the model lets the arm run; the arm puts products on the current
// spline, and the floors they pass earn coins. Bus messages carry changes from the model to the
// view, so helpers such as FinishBuild write the state first and send the message second. Tests
// that count messages place a BusSpy just before the action, so that earlier traffic is left out.
int ActiveInstances(std::string_view name) {
  return CountObjects(
      [&](const engine::GameObject& go) { return go.name() == name && go.activeInHierarchy(); });
}

// The build timer finished: the model marks the floor and asks for a refresh.
void FinishBuild(FloorView& floor) {
  // The state has to be set before the message goes out, because the refresh reads it to choose
  // the belt layout.
  floor.FloorInfo->State = FloorState::CompleteCutDown;
  Send::SendMsg(SendType::RefreshFloorView);
}

TEST_F(FactoryViewTest, TheBeltGrowsAndProductsChangeSplineAsFloorsFourAndSevenAreBuilt) {
  OpenFirstFloor();
  // Long enough for the arm to put down its first product, which the layout changes below need on
  // the belt.
  Seconds(3);
  FactoryView& view = View();
  ASSERT_EQ(view.splines.size(), 3u);
  EXPECT_EQ(view.ShowConveyorCount(), 1);
  EXPECT_EQ(view.CurSpline, view.splines[0]);
  ExpectNear(view.boxLineTran->localPosition(), {-15, 0.06f, -1.5f});
  ASSERT_FALSE(Arm().products.empty());
  ProductView& product = *Arm().products.front();
  // Taken before the layout changes: a product already on the belt is handed to the new spline but
  // must not jump from where it is.
  engine::Vector3 before = product.Tran->position();

  FinishBuild(Floor(4));
  EXPECT_EQ(view.ShowConveyorCount(), 2);
  EXPECT_EQ(view.CurSpline, view.splines[1]);
  EXPECT_EQ(product.splineMove->follower->spline(), view.splines[1]);
  ExpectNear(product.Tran->position(), before);
  ExpectNear(view.boxLineTran->localPosition(), {-22.3f, 0.06f, 16});
  EXPECT_EQ(view.BoxLineView->TakeBoxPos(), (engine::Vector3{-22, 0, 26}));

  FinishBuild(Floor(7));
  EXPECT_EQ(view.ShowConveyorCount(), 3);
  EXPECT_EQ(view.CurSpline, view.splines[2]);
  ExpectNear(view.boxLineTran->localPosition(), {-7.4f, 0.06f, 43.24f});
  // Every spline ends at the box line place of its layout.
  for (size_t k = 0; k < 3; ++k) {
    // The parameter runs from 0 to 1, so 1.0 is the spline's far end. Only x and z are compared,
    // since the box line stands 0.06 above the belt's plane.
    engine::Vector3 end = view.splines[k]->EvaluatePosition(1.0);
    static const engine::Vector3 places[] = {{-15, 0, -1.5f}, {-22.3f, 0, 16}, {-7.4f, 0, 43.24f}};
    EXPECT_NEAR(end.x, places[k].x, 1e-3);
    EXPECT_NEAR(end.z, places[k].z, 1e-3);
  }
}

// A product passes a floor's process point dead centre on every belt layout
// that reaches the floor, so it stays in the processing radius for a second.
TEST_F(FactoryViewTest, EveryProcessPointLiesOnEveryBeltThatPassesIt) {
  for (int32_t index = 1; index <= 10; ++index) {
    engine::Vector3 point = Floor(index).floorProxy->processPoint->position();
    // The shortest layout that reaches the floor: floors 1 to 3 are on all three belts, 4 to 6 on
    // the second and third, 7 to 10 on the third only. Floor 5, for example, starts at index 1 and
    // is checked on splines 2 and 3.
    size_t first = index <= 3 ? 0 : index <= 6 ? 1 : 2;
    for (size_t k = first; k < 3; ++k) {
      const engine::SplinePath& spline = *View().splines[k];
      // Project gives the parameter of the spline's closest point, and EvaluatePosition turns it
      // back into a place whose distance can be measured.
      engine::Vector3 nearest = spline.EvaluatePosition(spline.Project(point));
      EXPECT_LT(engine::Vector3::Distance(nearest, point), 0.05f)
          << "floor " << index << ", spline " << k + 1;
    }
  }
}

TEST_F(FactoryViewTest, AFactoryWithNoOpenFloorEmitsNothing) {
  // More than two intervals of a level 1 arm, 3.9 seconds each, so an arm that was running would
  // have shown itself.
  Seconds(10);
  EXPECT_TRUE(Arm().products.empty());
  EXPECT_FALSE(Arm().animator->IsInState(0, "ProcessScale"));
}

TEST_F(FactoryViewTest, AFreshViewStartsItsFirstProductOnTheFirstFrame) {
  OpenFirstFloor();
  // The move is allowed only because factory 1 has an open floor.
  Send::SendMsg(SendType::NextFactory);
  ASSERT_EQ(FactoryMgr::Instance().CurFactoryID(), 2);
  Seconds(10);
  EXPECT_TRUE(Arm().products.empty()) << "factory 2 has no open floor";
  Send::SendMsg(SendType::PreFactory);
  ASSERT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
  EXPECT_TRUE(Arm().products.empty());
  // A single frame is enough: a fresh view's timer starts out full instead of waiting a whole
  // interval.
  Frames(1);
  EXPECT_TRUE(Arm().animator->IsInState(0, "ProcessScale"));
  // The product appears a quarter second into the clip, so it is there after 0.3 seconds and not
  // at the clip's start.
  Seconds(0.3);
  EXPECT_EQ(Arm().products.size(), 1u);
}

TEST_F(FactoryViewTest, TheArmEmitsOnePerIntervalAfterTheFirst) {
  OpenFirstFloor();
  float interval = Arm().intervalTime;
  // The interval is 4 seconds less 0.1 for each level, divided by the research multiplier; at
  // level 1 without research that is 3.9 seconds.
  EXPECT_FLOAT_EQ(interval, (4.0f - 0.1f) / Factory().RoboticInfo->efficiencyMul);
  int emitted = 0;
  // A copy of the arm's own callback. The wrapper below counts and then calls it, so products are
  // still made as usual. It refers to locals of this test and must not run after the test body
  // ends.
  auto produce = Arm().aniEvent->Produce;
  Arm().aniEvent->Produce = [&] {
    ++emitted;
    produce();
  };
  // The clip puts the product down a quarter second after it starts.
  Seconds(0.4);
  EXPECT_EQ(emitted, 1);
  Seconds(interval);
  EXPECT_EQ(emitted, 2);
  Seconds(interval);
  EXPECT_EQ(emitted, 3);
}

// Steps of 0.55 interval: the arm starts its clip 14 times in 1 + 25 x 0.55
// intervals; dropping the excess of each it would start once every two steps.
TEST_F(FactoryViewTest, TheArmKeepsItsTimersExcessSoStepsDoNotStretchItsInterval) {
  OpenFirstFloor();
  float interval = Arm().intervalTime;
  int starts = 0;
  for (int i = 0; i < 25; ++i) {
    // A start takes one interval off the timer, so the timer ends lower than it began. A step is
    // shorter than an interval, so one call starts the clip at most once; from 0.55 the next step
    // reaches 1.10, starts it and leaves 0.10.
    float before = Arm().curTime;
    Arm().Produce(interval * 0.55f);
    if (Arm().curTime < before) ++starts;
  }
  EXPECT_EQ(starts, 14);
}

TEST_F(FactoryViewTest, AClearedViewEarnsSixtyEverySixSecondsOffScreen) {
  OpenFirstFloor();
  BusSpy shown;
  // Longer than the six-second period of the off-screen income, so a payment of 60 made by mistake
  // would be caught here.
  Seconds(7);
  for (const auto& m : Only(shown, SendType::AddCoin))
    EXPECT_EQ(m.payload[1].As<double>(), Floor(1).FloorInfo->GetGain())
        << "the shown view earns by its floors only";

  // Leaving for another world clears the view, and from here the factory earns by its flat income.
  Send::SendMsg(SendType::WorldChange, {int32_t{100}});
  EXPECT_FALSE(View().IsInUse());
  EXPECT_EQ(View().RoboticView, nullptr) << "the arm and its products went with the view";
  double coin = Factory().Coin();
  BusSpy spy;
  Seconds(12);
  auto coins = Only(spy, SendType::AddCoin);
  // Twelve seconds hold two periods of six, each paying 60, which makes the 120 added to the
  // factory's coin below.
  ASSERT_EQ(coins.size(), 2u);
  for (const auto& m : coins) {
    EXPECT_EQ(m.payload[0].As<int32_t>(), 1);
    EXPECT_EQ(m.payload[1].As<double>(), 60.0);
  }
  EXPECT_EQ(Factory().Coin(), coin + 120.0);
}

TEST_F(FactoryViewTest, ASecondClearAndTheReuseOfAClearedViewAreSafe) {
  OpenFirstFloor();
  Seconds(2);
  Send::SendMsg(SendType::WorldChange, {int32_t{100}});
  Send::SendMsg(SendType::WorldChange, {int32_t{100}});
  EXPECT_EQ(ObjectPool::Instance().poolDic["Factory_1_1(Clone)"].size(), 1u) << "parked once, not twice";

  // Another factory, then back: the registered but cleared view is built anew.
  FactoryMgr::Instance().SetCurFactoryID(2);
  // Coming back finds a view that is registered but emptied; the checks below prove that it was
  // filled again and not doubled.
  FactoryMgr::Instance().SetCurFactoryID(1);
  FactoryView& view = View();
  EXPECT_TRUE(view.IsInUse());
  EXPECT_EQ(view.FactoryInfo, &Factory(1));
  EXPECT_EQ(view.splines.size(), 3u);
  EXPECT_EQ(view.floorViewDic.size(), 10u);
  EXPECT_EQ(ActiveInstances("Factory_1_1(Clone)"), 1);
  Seconds(4);
  EXPECT_GE(Floor(1).processCount, 1) << "the rebuilt floors are bound and work";
}

TEST_F(FactoryViewTest, AFactoryChangeForTheShownFactoryRebuildsNothing) {
  FactoryView* before = &View();
  // With the same view pointer, an unchanged object count also rules out parts rebuilt or leaked
  // inside it.
  size_t objects = engine::Scene::Current().objectCount();
  BusSpy spy;
  Send::SendMsg(SendType::FactoryChange);
  EXPECT_EQ(&View(), before);
  EXPECT_EQ(engine::Scene::Current().objectCount(), objects);
  // The closing message is still sent once although nothing was rebuilt, so whoever waits for the
  // change to end gets an answer.
  EXPECT_EQ(Only(spy, SendType::FactoryChangeOver).size(), 1u);
}

// The world arrows' action asks the scene to move; the scene builds the view and moves.
TEST_F(FactoryViewTest, TheWorldArrowsMoveToTheNextFactoryAndBack) {
  OpenFirstFloor();
  Run("guide skip");
  EXPECT_EQ(Run("factory next"), "ok factory=2\n");
  EXPECT_EQ(View().FactoryInfo->FactoryID, 2);
  // rfind with position 0 matches only at the start of the text, so a result of 0 means that the
  // reply begins with "error: ".
  EXPECT_EQ(Run("factory next").rfind("error: ", 0), 0u) << "factory 2 has no floor open";
  EXPECT_EQ(Run("factory prev"), "ok factory=1\n");
  EXPECT_EQ(View().FactoryInfo->FactoryID, 1);
  EXPECT_EQ(State()["currentFactory"], 1);
}

TEST_F(FactoryViewTest, NextFactoryWithoutANextOneChangesNothing) {
  FactoryView* before = &View();
  Send::SendMsg(SendType::NextFactory);
  EXPECT_EQ(&View(), before);
  EXPECT_TRUE(View().IsInUse());
  EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
}

TEST_F(FactoryViewTest, NextOrPreviousInThePortalOnlyLeavesThePortal) {
  // With a floor open, factory 2 could be reached. The factory staying at 1 therefore shows that
  // the message was spent on leaving the portal, not that the way was shut.
  OpenFirstFloor();
  for (SendType move : {SendType::NextFactory, SendType::PreFactory, SendType::HidePortal}) {
    FactoryMgr::Instance().InPortal = true;
    FactoryView* before = &View();
    BusSpy spy;
    Send::SendMsg(move);
    EXPECT_FALSE(FactoryMgr::Instance().InPortal);
    EXPECT_EQ(Only(spy, SendType::FactoryChange).size(), 1u);
    EXPECT_EQ(&View(), before);
    EXPECT_EQ(FactoryMgr::Instance().CurFactoryID(), 1);
  }
}

TEST_F(FactoryViewTest, AConfirmedFloorRaisesTheCountAndTheBoxCapacity) {
  // Starts from four floors with the capacity brought in line by hand, so that the message alone
  // accounts for the rise to five.
  Factory().SetCount(4);
  View().BoxLineView->RefreshInfo();
  Send::SendMsg(SendType::UnlockFloorSuccess, {int32_t{5}, FloorState::Unlock});
  EXPECT_EQ(Factory().Count(), 5);
  EXPECT_EQ(View().BoxLineView->capacity, 5);
}

// One level-up: the level before and after, the model that must stand afterwards, and whether the
// effect for a new look plays in place of the ordinary one.
struct ArmCase {
  int32_t from, to;
  const char* model;
  bool lookChange;
};

TEST_F(FactoryViewTest, TheArmChangesItsLookEveryFiveLevels) {
  // The effect follows the level steps, not the model: from 19 to 20 the arm stays LV4 but still
  // plays the effect for a new look.
  const ArmCase cases[] = {{1, 2, "LV1", false},
                           {4, 5, "LV2", true},
                           {5, 6, "LV2", false},
                           {14, 15, "LV4", true},
                           {19, 20, "LV4", true}};
  for (const ArmCase& c : cases) {
    RoboticInfo& info = *Factory().RoboticInfo;
    info.SetLevel(c.from);
    Arm().RefreshView();
    // Both effects are stopped and emptied, so that what emits afterwards comes from this LevelUp
    // and not from the previous case.
    Arm().upFx->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    Arm().unlockFx->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    info.SetLevel(c.to);
    Arm().LevelUp();
    std::string shown;
    // The names of all active models are joined, so two shown at once would give a text such as
    // LV1LV2 and fail.
    for (engine::Transform* item : Arm().itemList)
      if (item->gameObject().activeSelf()) shown += item->gameObject().name();
    EXPECT_EQ(shown, c.model) << "level " << c.to;
    EXPECT_EQ(Arm().unlockFx->isEmitting(), c.lookChange) << "level " << c.to;
    EXPECT_EQ(Arm().upFx->isEmitting(), !c.lookChange) << "level " << c.to;
    EXPECT_FLOAT_EQ(Arm().intervalTime, (4.0f - 0.1f * static_cast<float>(c.to)) / info.efficiencyMul);
  }
}

TEST_F(FactoryViewTest, FasterResearchShortensTheIntervalWithoutRestartingTheTimer) {
  OpenFirstFloor();
  Seconds(1);
  float running = Arm().curTime;
  // The timer must be well under way, or a restart from zero could pass unseen below.
  ASSERT_GT(running, 0.5f);
  Run("addstar 100000");
  ASSERT_EQ(Run("research 11").rfind("ok", 0), 0u) << "factory 1's conveyor speed";
  EXPECT_GT(Factory().RoboticInfo->efficiencyMul, 1.0f);
  EXPECT_FLOAT_EQ(Arm().intervalTime, 3.9f / Factory().RoboticInfo->efficiencyMul);
  EXPECT_FLOAT_EQ(Arm().curTime, running);
}

TEST_F(FactoryViewTest, FasterFloorResearchSpeedsTheMachinesAtOnce) {
  OpenFirstFloor();
  Run("addstar 100000");
  ASSERT_EQ(Run("research 13").rfind("ok", 0), 0u) << "factory 1's floors 1-3 work faster";
  const FloorInfo& info = *Floor(1).FloorInfo;
  ASSERT_GT(info.efficiencyMul, 1.0f);
  EXPECT_FLOAT_EQ(Floor(1).floorProxy->intervalTime, info.productTime);
  // The machine's speed is the research multiplier times the level's own factor, 1 + 0.05 × 1 =
  // 1.05 at level 1.
  EXPECT_FLOAT_EQ(Floor(1).floorProxy->MachineSpeed(), info.efficiencyMul * 1.05f);
}

TEST_F(FactoryViewTest, TheConsoleLevelUpsRunTheViews) {
  OpenFirstFloor();
  Run("addcash 100000000");
  for (int i = 0; i < 4; ++i) Run("upgrade 1");
  EXPECT_EQ(Floor(1).FloorInfo->Level(), 5);
  // The list counts from 0, so index 1 holds the second model.
  EXPECT_TRUE(Floor(1).itemList[1]->gameObject().activeSelf()) << "level 5 shows LV2";
  EXPECT_FLOAT_EQ(Floor(1).floorProxy->intervalTime, Floor(1).FloorInfo->productTime);
  // Four upgrades lead from level 1 to 5, and 1 + 0.05 × 5 = 1.25.
  EXPECT_FLOAT_EQ(Floor(1).floorProxy->MachineSpeed(), 1.25f);
  Run("arm 1");
  EXPECT_EQ(Factory().RoboticInfo->Level(), 2);
  // The arm is at level 2 now: 4.0 - 0.1 × 2 = 3.8 seconds.
  EXPECT_FLOAT_EQ(Arm().intervalTime, 3.8f);
}

}  // namespace
}  // namespace bw::test
