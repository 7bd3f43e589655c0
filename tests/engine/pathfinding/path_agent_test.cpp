/*
 * Walks an agent through a small walled grid frame by frame and checks its route, speed, turning,
 * holding and arrival. SetUp copies the drawn fixture into the graph, puts the worker on S
 * slightly above the plane and fixes speed and arrive distance; a test then sets a destination and
 * runs frames. The destination is taken at once, but planning and movement happen as frames run.
 * WalkUntilArrived also checks on each frame that the worker stands on an open cell.
 */
#include "engine/pathfinding/path_agent.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/pathfinding/ascii_grid.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"

using namespace bw::engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class PathAgentTest : public testing::Test {
 protected:
  void SetUp() override {
    fixture.Apply(*graph);
    worker->transform().SetPosition(fixture.Center(fixture.start) + Vector3{0, 0.05f, 0});
    agent->SetMaxSpeed(3);
    agent->SetArriveDistance(0.2f);
  }
  void TearDown() override { Time::SetTimeScale(1); }

  // Runs frames until the agent arrives or the time runs out; returns the seconds taken.
  float WalkUntilArrived(float limit) {
    float t = 0;
    // The limit keeps a stuck agent from hanging the test; callers check hasArrived afterwards.
    while (!agent->hasArrived() && t < limit) {
      scene.RunFrame(kFrame);
      t += kFrame;
      int x, z;
      graph->CellAt(worker->transform().position(), x, z);
      EXPECT_TRUE(graph->IsWalkable(x, z)) << "walked into " << x << "," << z;
    }
    return t;
  }

  // Member order matters: the scene must exist before the graph and worker are created in it, and
  // the worker before its agent.
  Scene scene;
  AsciiGrid fixture{{
      "............",
      "............",
      ".....#......",
      ".....#......",
      "..S..#....G.",
      ".....#......",
      ".....#......",
      ".....#......",
  }};
  GridGraph* graph = scene.CreateGameObject("AStar")->AddComponent<GridGraph>();
  GameObject* worker = scene.CreateGameObject("worker");
  PathAgent* agent = worker->AddComponent<PathAgent>();
};

}  // namespace

TEST_F(PathAgentTest, WalksAroundTheWallAndReportsArrivalWithinItsDistance) {
  Vector3 goal = fixture.Center(fixture.goal);
  agent->SetDestination(goal);
  EXPECT_TRUE(agent->pathPending());
  EXPECT_FALSE(agent->hasArrived());
  float t = WalkUntilArrived(20);
  ASSERT_TRUE(agent->hasArrived());
  Vector3 p = worker->transform().position();
  // Distance is measured on the ground plane, since the worker keeps its own height of 0.05.
  EXPECT_LE(Vector3::Distance({p.x, 0, p.z}, goal), 0.2f + 1e-3f);
  EXPECT_NEAR(p.y, 0.05f, 1e-5f);  // walks on its own height
  // Around the wall's northern end: longer than the straight 8 units, at 3 units per second.
  EXPECT_GT(t, 8.0f / 3.0f + 0.3f);
  // Rounding the wall takes roughly 10.6 units, about 3.5 s at this speed, which lies between the
  // two bounds.
  EXPECT_LT(t, 14.0f / 3.0f);
  // It came down the far side heading south-east, and stays put once there.
  EXPECT_GT(Mathf::DeltaAngle(90, worker->transform().eulerAngles().y), 0.0f);
  scene.RunFrame(kFrame);
  EXPECT_EQ(worker->transform().position(), p);
  EXPECT_TRUE(agent->hasArrived());
}

TEST_F(PathAgentTest, TurnsTowardTravelAtItsRotationSpeed) {
  worker->transform().SetEulerAngles({0, 90, 0});
  agent->SetRotationSpeed(90);
  agent->SetDestination(fixture.Center(fixture.start) + Vector3{0, 0, 4});  // straight north
  scene.RunFrame(kFrame);
  scene.RunFrame(kFrame);
  // 90 degrees per second is 1.5 per frame, so two frames turn 90 into 87.
  EXPECT_NEAR(worker->transform().eulerAngles().y, 87.0f, 0.05f);
  for (int i = 0; i < 60; ++i) scene.RunFrame(kFrame);
  // Taken as a difference because a heading just short of north can read as nearly 360.
  EXPECT_NEAR(Mathf::DeltaAngle(worker->transform().eulerAngles().y, 0), 0.0f, 1e-2f);
}

TEST_F(PathAgentTest, HoldsStillWhenStoppedUnableOrOutOfTime) {
  struct Case {
    const char* what;
    void (*hold)(PathAgent&);
  };
  const Case cases[] = {
      {"stopped", [](PathAgent& a) { a.SetIsStopped(true); }},
      {"cannot move", [](PathAgent& a) { a.SetCanMove(false); }},
      {"time scale 0", [](PathAgent&) { Time::SetTimeScale(0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Vector3 start = fixture.Center(fixture.start) + Vector3{0, 0.05f, 0};
    worker->transform().SetPosition(start);
    // The hold is in place before the destination is set, so the case also shows that the path is
    // still planned while the agent cannot move.
    c.hold(*agent);
    agent->SetDestination(fixture.Center(fixture.goal));
    for (int i = 0; i < 30; ++i) scene.RunFrame(kFrame);
    EXPECT_EQ(worker->transform().position(), start);
    EXPECT_FALSE(agent->pathPending());
    EXPECT_FALSE(agent->hasArrived());
    // Undoes all three holds whichever one was used, so the next case starts free.
    agent->SetIsStopped(false);
    agent->SetCanMove(true);
    Time::SetTimeScale(1);
    scene.RunFrame(kFrame);
    // One frame of travel, 3 / 60 = 0.05 units, shows that held time is not caught up afterwards.
    EXPECT_NEAR(Vector3::Distance(worker->transform().position(), start), 3 * kFrame, 1e-4f);
  }
}

TEST_F(PathAgentTest, ANewDestinationStartsANewWalk) {
  agent->SetDestination(fixture.Center(fixture.start) + Vector3{0, 0, 2});
  WalkUntilArrived(5);
  ASSERT_TRUE(agent->hasArrived());
  Vector3 back = fixture.Center(fixture.start);
  agent->SetDestination(back);
  // Arrival is cleared by SetDestination itself, before any frame runs.
  EXPECT_FALSE(agent->hasArrived());
  EXPECT_EQ(agent->destination(), back);
  WalkUntilArrived(5);
  EXPECT_TRUE(agent->hasArrived());
  EXPECT_TRUE(agent->remainingPath().empty());
  // A destination within the arrive distance is reached at once.
  agent->SetDestination(worker->transform().position() + Vector3{0.1f, 0, 0});
  scene.RunFrame(kFrame);
  EXPECT_TRUE(agent->hasArrived());
}

TEST_F(PathAgentTest, WithoutAGraphWalksStraightAndSaysSo) {
  // From here on graph points to a destroyed object. WalkUntilArrived reads it, so this test runs
  // its own loop.
  GameObject::DestroyImmediate(&graph->gameObject());
  ASSERT_EQ(GridGraph::Active(), nullptr);
  // Drops earlier log entries, so the warning found below comes from this walk.
  Debug::ClearEntries();
  Vector3 start = worker->transform().position();
  agent->SetDestination(start + Vector3{3, 0, 0});
  scene.RunFrame(kFrame);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "PathAgent worker: no grid graph, walking straight"));
  for (int i = 0; i < 120 && !agent->hasArrived(); ++i) scene.RunFrame(kFrame);
  EXPECT_TRUE(agent->hasArrived());
  // The agent stops once it is within 0.2 of the goal: 3 - 0.2 = 2.8.
  EXPECT_NEAR(worker->transform().position().x, start.x + 2.8f, 1e-3f);
}
