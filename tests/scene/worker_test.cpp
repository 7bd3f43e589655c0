// The worker and the trucks: the worker's round from rest to the truck and
// back, collects he ignores while busy, a truck that fills up and leaves while
// the next drives in, the bed's box places, the doors, a factory change, and
// every box returning to the pool.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "core/object_pool.h"
#include "core/send.h"
#include "engine/anim/animator.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/pathfinding/path_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "scene/box_line_view.h"
#include "scene/box_view.h"
#include "scene/car_proxy.h"
#include "scene/car_view.h"
#include "scene/door_proxy.h"
#include "scene/npc_move_proxy.h"
#include "scene/robotic_view.h"
#include "scene/shipping_game.h"
#include "scene/worker_mgr.h"
#include "scene/worker_view.h"
#include "support/log_oracle.h"

namespace bw::test {
namespace {

using engine::Vector3;

// Plays the worker's loading round in the booted game: tests put boxes on the line or straight
// onto a truck, send "collect" through the console and step frames until a state holds. The static
// helpers look up the line, the worker and the loading truck afresh at each call, so they follow
// the game when a truck is replaced or the factory changes. A box passes from the line to the
// worker's stack and on to the truck's bed, and its owner at each stage is checked by count. Pool
// counts at the end show that nothing stayed out.
class WorkerTest : public ShippingGame {
 protected:
  // The base set-up has to come first: the arm switched off here belongs to the scene it boots.
  void SetUp() override {
    ShippingGame::SetUp();
    // No products: the line gets exactly the boxes a test closes onto it.
    Arm().go->SetActive(false);
  }

  static BoxLineView& Line() { return *View().BoxLineView; }
  static WorkerView& Worker() { return *WorkerMgr::Instance().worker; }
  // Names whichever truck is loading now. Once a full truck is sent off this returns its
  // successor, so a test that still needs the old one must keep its own pointer.
  static CarView& Car() { return *WorkerMgr::Instance().car; }
  // Closes n (empty) idle boxes onto the line, as full boxes would be.
  static void CloseBoxes(int n) {
    for (int i = 0; i < n; ++i) Line().AddBox();
  }
  // Loads n boxes straight onto the loading truck.
  static void Preload(int n) {
    // Bypasses both line and worker. Each box is parented to the bed first and then handed over,
    // the truck owning it from there. Nothing here asks whether the truck is now full; a test that
    // wants that calls CheckMax itself.
    for (int i = 0; i < n; ++i) {
      auto box = std::make_unique<BoxView>(ObjectPool::Instance().Get("Props", "Box", false));
      box->Tran->SetParent(Car().trailTran, false);
      Car().AddBox(std::move(box));
    }
  }
  // Runs frames until the condition holds; false after the time limit.
  bool RunUntil(const std::function<bool()>& done, double seconds = 60) {
    // The limit is game time at 60 frames a second, so 5 seconds allow 300 frames. The condition
    // is tested before each step, and one that already holds costs no frame.
    for (int64_t i = 0; i < static_cast<int64_t>(seconds * 60); ++i) {
      if (done()) return true;
      Frames(1);
    }
    // One more look, since the last frame run may be the one that fulfils the condition.
    return done();
  }
  bool StateIs(WorkerState state, double seconds = 60) {
    return RunUntil([state] { return Worker().State == state; }, seconds);
  }
  static Vector3 Destination() { return Worker().go->GetComponent<engine::PathAgent>()->destination(); }
  // Idle alone is not enough: he is already Idle when the boxes are loaded and he starts to walk
  // back. The reached flag and the distance tell standing at his place from being on the way
  // there.
  static bool AtRest() {
    return Worker().State == WorkerState::Idle && Worker().nPCMoveProxy->reachTarget &&
           Vector3::Distance(Worker().Tran->position(), WorkerView::kIdlePos) < 0.5f;
  }
};

TEST_F(WorkerTest, AtStartATruckDrivesInAndTheWorkerRestsFacingSouth) {
  ASSERT_EQ(WorkerMgr::Instance().carViews.size(), 1u);
  EXPECT_FALSE(Car().isWork);
  EXPECT_EQ(Worker().Tran->position(), WorkerView::kIdlePos);
  EXPECT_NEAR(Worker().Tran->eulerAngles().y, 180.0f, 1e-3);
  EXPECT_TRUE(engine::GridGraph::Active() && engine::GridGraph::Active()->scanned()) << "scanned at start-up";
  // The drive in takes five seconds; the extra tenth puts the check safely after its end.
  Seconds(5.1);
  EXPECT_TRUE(Car().isWork);
  EXPECT_EQ(Car().Tran->position(), CarView::kLoadingPlace);
}

// The command still answers ok with nothing to fetch, so the half second of frames is what shows
// that he does not set off.
TEST_F(WorkerTest, ACollectWithoutWaitingBoxesLeavesHimResting) {
  EXPECT_EQ(Cmd("collect").rfind("ok", 0), 0u);
  Frames(30);
  EXPECT_EQ(Worker().State, WorkerState::Idle);
  EXPECT_EQ(Worker().Tran->position(), WorkerView::kIdlePos);
}

TEST_F(WorkerTest, HisRoundGoesFromIdleThroughCarryReadyAndBackIgnoringCollectsWhileBusy) {
  Seconds(5.1);  // the truck is in
  CloseBoxes(2);
  Cmd("collect");
  ASSERT_EQ(Worker().State, WorkerState::TakeBox);
  // Kept from before the walk, so that the later checks compare with the place he was first sent
  // to. Walk targets lie on the ground, hence the zero height.
  Vector3 pickUp = Line().TakeBoxPos();
  EXPECT_EQ(Destination(), (Vector3{pickUp.x, 0, pickUp.z}));

  // Busy: a collect now (and a new box) changes nothing of the walk.
  Frames(30);
  // This third box closes after he was sent for two. He must still take it, because the boxes are
  // gathered on arrival and not when the collect is given.
  CloseBoxes(1);
  Cmd("collect");
  EXPECT_EQ(Worker().State, WorkerState::TakeBox);
  EXPECT_EQ(Destination(), (Vector3{pickUp.x, 0, pickUp.z}));

  ASSERT_TRUE(StateIs(WorkerState::CarryBox));
  ASSERT_EQ(Worker().BoxViews.size(), 3u) << "every box waiting at his arrival";
  EXPECT_TRUE(Line().boxes.empty());
  Seconds(0.3);  // the last box's flight
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(Worker().BoxViews[i]->Tran->parent(), Worker().Tran);
    // Boxes stack 1.2 apart starting at 0.5 above his origin, so the three lie at 0.5, 1.7 and
    // 2.9.
    EXPECT_NEAR(Worker().BoxViews[i]->Tran->localPosition().y, 1.2f * i + 0.5f, 1e-4);
  }
  EXPECT_EQ(Destination(), WorkerView::kLoadingSpot);
  // A fourth box, closed while he carries the other three. It has to stay on the line for a later
  // collect and is counted again at the end of the round.
  CloseBoxes(1);
  Cmd("collect");
  EXPECT_EQ(Worker().State, WorkerState::CarryBox);

  ASSERT_TRUE(StateIs(WorkerState::CarryReady));
  Cmd("collect");
  EXPECT_EQ(Worker().State, WorkerState::CarryReady);
  // Two seconds are enough here because the truck is already in its loading place; otherwise he
  // would wait in CarryReady.
  ASSERT_TRUE(StateIs(WorkerState::Idle, 2));
  EXPECT_EQ(Car().boxes.size(), 3u);
  EXPECT_TRUE(Worker().BoxViews.empty());
  EXPECT_EQ(Car().boxes[2]->Tran->parent(), Car().trailTran);
  EXPECT_EQ(Destination(), (Vector3{WorkerView::kIdlePos.x, 0, WorkerView::kIdlePos.z}));

  ASSERT_TRUE(RunUntil(AtRest));
  Seconds(0.3);
  EXPECT_NEAR(Worker().Tran->eulerAngles().y, 180.0f, 1e-2) << "turned back after arriving";
  EXPECT_EQ(Line().boxes.size(), 1u) << "the box closed during his round still waits";
}

// Follows the same two boxes through the printed state: first counted as waiting on the line,
// then, once he carries them, under the worker with none left waiting. The truck is not yet
// working, as no time was given for its drive.
TEST_F(WorkerTest, TheStateLineShowsTheWorkerTheTrucksAndTheWaitingBoxes) {
  CloseBoxes(2);
  nlohmann::json state = GameState();
  EXPECT_EQ(state["worker"]["state"], "Idle");
  EXPECT_EQ(state["worker"]["boxes"], 0);
  EXPECT_EQ(state["boxes"], 2);
  ASSERT_EQ(state["trucks"].size(), 1u);
  EXPECT_EQ(state["trucks"][0]["boxes"], 0);
  EXPECT_EQ(state["trucks"][0]["working"], false);
  Cmd("collect");
  ASSERT_TRUE(StateIs(WorkerState::CarryBox));
  state = GameState();
  EXPECT_EQ(state["worker"]["state"], "CarryBox");
  EXPECT_EQ(state["worker"]["boxes"], 2);
  EXPECT_EQ(state["boxes"], 0);
}

TEST_F(WorkerTest,
       ATruckWithFourteenBoxesTakesThreeMoreLeavesWithSeventeenAndTheNextArrivesFiveSecondsLater) {
  Seconds(5.1);
  Preload(14);
  CloseBoxes(3);
  Cmd("collect");
  // The pointer is taken before the truck fills up, as Car() changes to the next truck at that
  // moment. That change is also the signal the following wait looks for.
  CarView* first = &Car();
  ASSERT_TRUE(RunUntil([&] { return WorkerMgr::Instance().car != first; }));
  EXPECT_EQ(first->boxes.size(), 17u) << "more than 15 stack on the last place and leave with the truck";
  EXPECT_FALSE(first->isWork);
  EXPECT_TRUE(first->CarProxy->isMove);
  ASSERT_EQ(WorkerMgr::Instance().carViews.size(), 2u);
  CarView* next = &Car();
  EXPECT_EQ(next->Tran->position(), CarView::kDriveInFrom);
  EXPECT_NEAR(next->Tran->eulerAngles().y, 180.0f, 1e-3);

  Seconds(0.3);  // the last box's flight
  // Index 16 is the seventeenth box and index 14 the fifteenth, the last with a place of its own;
  // both end up on the same spot.
  EXPECT_EQ(first->boxes[16]->Tran->localPosition(), first->boxes[14]->Tran->localPosition());
  // Together with the 0.3 seconds above this makes 4.9, just short of the five-second drive. The
  // 0.2 that follow bring it to 5.1, just past it.
  Seconds(4.6);
  EXPECT_FALSE(next->isWork);
  Seconds(0.2);
  EXPECT_TRUE(next->isWork);
  EXPECT_EQ(next->Tran->position(), CarView::kLoadingPlace);

  // The list owns the trucks, so the first one's pointer must not be followed once the list has
  // shrunk; from here on only the second is read.
  ASSERT_TRUE(RunUntil([] { return WorkerMgr::Instance().carViews.size() == 1; }));
  EXPECT_EQ(WorkerMgr::Instance().carViews[0].get(), next) << "the full truck was removed at its route's end";
  EXPECT_EQ(InUse("car"), 1);
  EXPECT_EQ(InUse("Box"), 1) << "the 17 boxes went back with their truck; only the idle box is out";
}

TEST_F(WorkerTest, AWorkerWaitingAtTheLoadingSpotLoadsTheTruckWhenItArrives) {
  CloseBoxes(2);
  ASSERT_EQ(Line().boxes.size(), 2u);
  Cmd("collect");
  ASSERT_TRUE(StateIs(WorkerState::CarryBox));
  // He arrives before the truck is in: it is sent back to its start just before.
  ASSERT_TRUE(
      RunUntil([] { return Vector3::Distance(Worker().Tran->position(), WorkerView::kLoadingSpot) < 2.0f; }));
  // Restarting the drive when he is within two units of the spot leaves nearly all of its five
  // seconds to run, so he is sure to get there first.
  Car().SetData(1, true);
  ASSERT_TRUE(StateIs(WorkerState::CarryReady));
  EXPECT_FALSE(Car().isWork);
  Frames(30);
  EXPECT_EQ(Worker().State, WorkerState::CarryReady) << "waits for the truck";
  EXPECT_EQ(Worker().BoxViews.size(), 2u);
  // Six seconds cover the whole drive in, so running out of time means that the truck's arrival
  // did not set him loading.
  ASSERT_TRUE(StateIs(WorkerState::Idle, 6));
  EXPECT_EQ(Car().boxes.size(), 2u);
}

// With n boxes loaded, the next place is column n % 5 and layer n / 5: x is -0.4 - 2 * column and
// y is -1.72 + 1.2 * layer. For 13 that is column 3, layer 2, giving -6.4 and 0.68. From 14 on the
// place stays the last one, so 20 gives the same as 14.
TEST_F(WorkerTest, BoxPlacesOnTheBedAreRowsOfFiveInThreeLayers) {
  struct Case {
    int loaded;
    Vector3 offset;  // from the bed's first place
  } cases[] = {{0, {-0.4f, -1.72f, 4.8f}}, {4, {-8.4f, -1.72f, 4.8f}}, {5, {-0.4f, -0.52f, 4.8f}},
               {13, {-6.4f, 0.68f, 4.8f}}, {14, {-8.4f, 0.68f, 4.8f}}, {20, {-8.4f, 0.68f, 4.8f}}};
  // Boxes are only ever added to the one truck, so the cases must stay in rising order of their
  // load.
  for (const Case& c : cases) {
    while (static_cast<int>(Car().boxes.size()) < c.loaded) Preload(1);
    Vector3 local = Car().LayDownPos(false) - Car().boxStartPos;
    EXPECT_NEAR(local.x, c.offset.x, 1e-4) << c.loaded;
    EXPECT_NEAR(local.y, c.offset.y, 1e-4) << c.loaded;
    EXPECT_NEAR(local.z, c.offset.z, 1e-4) << c.loaded;
    Vector3 world = Car().LayDownPos(true) - Car().Tran->position();
    EXPECT_NEAR(world.x, Car().LayDownPos(false).x, 1e-4) << "the truck's position added";
  }
}

TEST_F(WorkerTest, AfterAFactoryChangeTheWorkerRestsAgainAndTheBoxesHeCarriedAreGone) {
  Seconds(5.1);
  // The baseline is taken before any box is closed, so boxes that are out anyway do not count
  // against the change.
  int idleBoxes = InUse("Box");
  CloseBoxes(3);
  Cmd("collect");
  ASSERT_TRUE(StateIs(WorkerState::CarryBox));
  ASSERT_EQ(Worker().BoxViews.size(), 3u);
  // The message takes effect within the call: the checks below run before another frame does.
  Send::SendMsg(SendType::FactoryChange);
  EXPECT_EQ(Worker().State, WorkerState::Idle);
  EXPECT_EQ(Worker().Tran->position(), (Vector3{-22, 0.05f, 55}));
  EXPECT_NEAR(Worker().Tran->eulerAngles().y, 180.0f, 1e-3);
  EXPECT_TRUE(Worker().BoxViews.empty());
  EXPECT_EQ(InUse("Box"), idleBoxes) << "the carried boxes went back to the pool";
  EXPECT_EQ(InUse("worker"), 1);
  EXPECT_EQ(InUse("car"), 1);
  EXPECT_FALSE(Car().isWork) << "a new truck drives in";
  // Had the old walk to the loading spot survived the change, these three seconds would carry him
  // away from his place.
  Seconds(3);
  EXPECT_EQ(Worker().Tran->position(), (Vector3{-22, 0.05f, 55})) << "he does not walk on";
}

TEST_F(WorkerTest, ARouteOfOneNodeSendsTheFullTruckOffAtOnce) {
  Seconds(5.1);
  // Cuts the route to a single node, which gives the truck nowhere to drive. It must then be
  // removed and replaced inside CheckMax, with one logged error, instead of staying in the list.
  Car().CarProxy->path.resize(1);
  Preload(15);
  Car().CheckMax();
  test::ExpectError("CarProxy: the truck's route needs at least two nodes");
  EXPECT_EQ(WorkerMgr::Instance().carViews.size(), 1u) << "the new truck only";
  EXPECT_FALSE(Car().isWork);
  EXPECT_EQ(InUse("car"), 1);
}

TEST_F(WorkerTest, DoorsOpenForTheWorkerAndTrucksOnly) {
  engine::GameObject* door = nullptr;
  // Runs at most once: the loop only scopes the pointer and skips the body when the node is absent
  // or has no children. The assertion below then reports the missing door.
  for (engine::Transform* t = View().Trans->Find("Env/Doors"); t && !t->children().empty();) {
    door = &t->children().front()->gameObject();
    break;
  }
  ASSERT_NE(door, nullptr);
  auto* proxy = door->GetComponent<DoorProxy>();
  ASSERT_NE(proxy, nullptr);
  auto* animator = door->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  Frames(1);

  // Has a collider but is neither worker nor truck. It stays in the doorway to the end of the
  // test, so the door closing after the worker leaves shows again that it does not count.
  engine::GameObject* crate = engine::GameObject::Create("Crate");
  crate->AddComponent<engine::BoxCollider>();
  crate->transform().SetPosition(door->transform().position() + Vector3{0, 1, 0});
  Frames(2);
  EXPECT_FALSE(animator->GetBool("Open"));

  // He is placed in the doorway without walking; the two frames after each move give the door time
  // to notice.
  Worker().Tran->SetPosition(door->transform().position());
  Frames(2);
  EXPECT_TRUE(animator->GetBool("Open"));
  Worker().Tran->SetPosition(WorkerView::kIdlePos);
  Frames(2);
  EXPECT_FALSE(animator->GetBool("Open"));
}

TEST_F(WorkerTest, AWalkIsReportedOnceAndANewOneClearsTheStoppedFlag) {
  NPCMoveProxy& mover = *Worker().nPCMoveProxy;
  auto* agent = Worker().go->GetComponent<engine::PathAgent>();
  int reached = 0;
  // Replaces the handler that was set, so that an arrival here is counted and nothing else follows
  // from it.
  mover.OnReach = [&] { ++reached; };
  // Puts the mover in the stopped state first; otherwise the cleared flag after the new walk would
  // prove nothing.
  mover.ClearMoveData();
  EXPECT_TRUE(agent->isStopped());
  mover.MoveTo_AStar({-22, 7, 50});
  EXPECT_FALSE(agent->isStopped());
  EXPECT_TRUE(agent->canMove());
  EXPECT_EQ(agent->destination(), (Vector3{-22, 0, 50})) << "on the ground";
  ASSERT_TRUE(RunUntil([&] { return reached > 0; }, 5));
  // Another second at the target, in which a report repeated on every frame would raise the count
  // above one.
  Seconds(1);
  EXPECT_EQ(reached, 1);
  EXPECT_TRUE(agent->isStopped());
  EXPECT_NEAR(Vector3::Distance(Worker().Tran->position(), {-22, 0.05f, 50}), 0.0f,
              agent->arriveDistance() + 0.06f);
}

}  // namespace
}  // namespace bw::test
