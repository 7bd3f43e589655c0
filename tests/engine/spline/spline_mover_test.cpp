/*
 * Drives spline movers through a scene in fixed 1/60 s steps and checks where they stand and how
 * often they report the end against distances worked out by hand. The fixture builds a path from
 * child nodes and puts a mover on it; running frames moves it, and a counter in the test records
 * the end callbacks. A run reports its end once. Restart opens a new run, while a jump by percent
 * does not.
 */
#include "engine/spline/spline_mover.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "engine/spline/spline_path.h"

using namespace bw::engine;

namespace {

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

constexpr float kFrame = 1.0f / 60.0f;

class SplineMoverTest : public testing::Test {
 protected:
  // The time scale is static, so a changed value would otherwise carry over into the next test.
  void TearDown() override { Time::SetTimeScale(1); }

  // The nodes are created before the component is added, so the path finds its points already
  // there.
  SplinePath* Path(std::initializer_list<Vector3> nodes) {
    GameObject* go = scene.CreateGameObject("Spline");
    for (Vector3 p : nodes) scene.CreateGameObject("node", &go->transform())->transform().SetPosition(p);
    return go->AddComponent<SplinePath>();
  }
  // Restart comes last, so the mover stands at the start of its path before a frame has run. The
  // counter is held by pointer and must outlive the frames that are run.
  SplineMover* Mover(SplinePath* path, float speed, int* reached) {
    SplineMover* m = scene.CreateGameObject("product")->AddComponent<SplineMover>();
    m->SetSpline(path);
    m->SetSpeed(speed);
    m->onEndReached = [reached] { ++*reached; };
    m->Restart(0);
    return m;
  }
  // Rounds to the nearest whole frame instead of truncating: 1.95 s is 117 frames even if the
  // float quotient lands just below that.
  void Run(float seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) scene.RunFrame(kFrame);
  }

  Scene scene;
};

}  // namespace

TEST_F(SplineMoverTest, FiveUnitsPerSecondCoverTwentyUnitsInFourSecondsAndReportOnce) {
  SplinePath* path = Path({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  EXPECT_NEAR(path->length(), 20.0f, 1e-3f);
  int reached = 0;
  SplineMover* m = Mover(path, 5, &reached);
  Run(2);
  ExpectNear(m->transform().position(), {10, 0, 0}, 0.01f);
  Run(1.95f);
  // After 237 of the 240 frames the path takes, the mover is at 19.75 of 20 units, so nothing may
  // be reported yet.
  EXPECT_EQ(reached, 0);
  EXPECT_LT(m->percent(), 1.0);
  Run(0.05f);
  EXPECT_EQ(reached, 1);
  ExpectNear(m->transform().position(), {20, 0, 0});
  Run(3);
  EXPECT_EQ(reached, 1);

  m->Restart(0.5);
  ExpectNear(m->transform().position(), {10, 0, 0}, 0.01f);
  Run(2.05f);
  EXPECT_EQ(reached, 2);
}

TEST_F(SplineMoverTest, MovesOnScaledTimeOnly) {
  SplinePath* path = Path({{0, 0, 0}, {30, 0, 0}});
  int reached = 0;
  SplineMover* m = Mover(path, 3, &reached);
  Time::SetTimeScale(0);
  Run(1);
  ExpectNear(m->transform().position(), {0, 0, 0});
  Time::SetTimeScale(2);
  Run(1);
  ExpectNear(m->transform().position(), {6, 0, 0}, 0.01f);
}

TEST_F(SplineMoverTest, FollowSetPercentAndRebuild) {
  SplinePath* path = Path({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}});
  int reached = 0;
  SplineMover* m = Mover(path, 10, &reached);
  m->SetFollow(false);
  Run(1);
  ExpectNear(m->transform().position(), {0, 0, 0});

  m->SetFollow(true);
  m->SetFaceDirection(true);
  Run(0.5f);
  EXPECT_NEAR(m->transform().eulerAngles().y, 90.0f, 0.1f);
  m->SetPercent(2.0);  // clamped: a jump to the end, reported on the next step
  EXPECT_EQ(m->percent(), 1.0);
  Run(kFrame);
  EXPECT_EQ(reached, 1);
  m->SetPercent(0.25);  // a jump is not a new run
  Run(2);
  EXPECT_EQ(reached, 1);

  // The nodes move with their factory: Rebuild reads them again.
  path->transform().SetPosition({0, 0, 5});
  // The mover still uses the points read earlier, so until Rebuild a restart lands on the old
  // start.
  m->Restart(0);
  ExpectNear(m->transform().position(), {0, 0, 0});
  m->Rebuild();
  ExpectNear(m->transform().position(), {0, 0, 5});
}

TEST_F(SplineMoverTest, SwitchingToTheProjectedPercentOfAnotherSplineKeepsThePlace) {
  SplinePath* shortBelt = Path({{0, 0, 0}, {10, 0, 0}});
  // Straight along the short belt up to x = 8, then round the corner to the north.
  SplinePath* longBelt = Path({{0, 0, 0}, {8, 0, 0}, {10, 0, 0}, {10, 0, 2}, {10, 0, 10}});
  int reached = 0;
  SplineMover* m = Mover(shortBelt, 4, &reached);
  Run(1.5f);
  Vector3 before = m->transform().position();
  ExpectNear(before, {6, 0, 0}, 0.01f);
  m->SetSpline(longBelt);
  m->SetPercent(longBelt->Project(before));
  ExpectNear(m->transform().position(), before, 0.01f);
  float remaining = static_cast<float>(1.0 - m->percent()) * longBelt->length();
  // From x = 6 it is 4 units to the corner, then 2 and 8 north. The 0.5 leaves room for the curve
  // being shorter than the square corner.
  EXPECT_GT(remaining, 4.0f + 2.0f + 8.0f - 0.5f);
  Run(remaining / 4 - 0.1f);
  EXPECT_EQ(reached, 0);
  Run(0.2f);
  EXPECT_EQ(reached, 1);
  ExpectNear(m->transform().position(), {10, 0, 10});
}

TEST_F(SplineMoverTest, AnEndCallbackMayRecycleItsMoverWhileOthersKeepGoing) {
  SplinePath* path = Path({{0, 0, 0}, {2, 0, 0}});
  int reached = 0;
  SplineMover* first = Mover(path, 4, &reached);
  first->onEndReached = [first, &reached] {
    ++reached;
    first->gameObject().SetActive(false);
    // Clearing the callback may destroy the running lambda and its captures, so this has to stay
    // the last statement.
    first->onEndReached = nullptr;
  };
  SplineMover* second = Mover(path, 1, &reached);
  Run(1);
  EXPECT_EQ(reached, 1);
  EXPECT_FALSE(first->gameObject().activeSelf());
  ExpectNear(second->transform().position(), {1, 0, 0}, 0.01f);
  Run(1.05f);
  EXPECT_EQ(reached, 2);
}

TEST_F(SplineMoverTest, PathsWithoutLengthOrPointsAreSafe) {
  int reached = 0;
  SplineMover* none = Mover(Path({}), 5, &reached);
  none->transform().SetPosition({1, 2, 3});
  Run(0.5f);
  ExpectNear(none->transform().position(), {1, 2, 3});
  EXPECT_EQ(reached, 0);

  // A single point makes a path of zero length: the mover is placed on it, and the run still ends
  // with one report.
  SplineMover* dot = Mover(Path({{4, 0, 4}}), 5, &reached);
  ExpectNear(dot->transform().position(), {4, 0, 4});
  Run(0.5f);
  EXPECT_EQ(reached, 1);

  SplineMover* unset = scene.CreateGameObject("loose")->AddComponent<SplineMover>();
  unset->Restart(0.3);
  unset->Rebuild();
  Run(0.1f);
  EXPECT_EQ(unset->percent(), 0.3);
}

TEST_F(SplineMoverTest, MoversOfADestroyedPathStandStill) {
  SplinePath* path = Path({{0, 0, 0}, {10, 0, 0}});
  int reached = 0;
  SplineMover* riding = Mover(path, 5, &reached);
  SplineMover* parked = Mover(path, 5, &reached);
  parked->gameObject().SetActive(false);  // a pooled product still holding its path
  Run(1);
  // Both movers must drop their pointer, the inactive one too, or it would return to a destroyed
  // path when it is switched on again.
  GameObject::DestroyImmediate(&path->gameObject());
  EXPECT_EQ(riding->spline(), nullptr);
  EXPECT_EQ(parked->spline(), nullptr);
  Vector3 at = riding->transform().position();
  parked->gameObject().SetActive(true);
  Run(2);
  ExpectNear(riding->transform().position(), at);
  EXPECT_EQ(reached, 0);
}

TEST_F(SplineMoverTest, AMoverBlendedFromAnotherPlaceGlidesOntoItsPathWhileItMoves) {
  int reached = 0;
  SplineMover* m = Mover(Path({{0, 0, 0}, {10, 0, 0}}), 1.0f, &reached);
  m->SetPercent(0.5);
  // The path is at (5, 0, 0) here, so the offset is 2 in z. It fades over 0.5 s while the mover
  // advances: after 0.25 s half is left, giving (5.25, 0, 1).
  m->BlendFrom({5, 0, 2}, 0.5f);
  ExpectNear(m->transform().position(), {5, 0, 2});
  Run(0.25f);
  ExpectNear(m->transform().position(), {5.25f, 0, 1}, 0.02f);
  Run(0.25f);
  ExpectNear(m->transform().position(), {5.5f, 0, 0}, 0.02f);
  Run(0.5f);
  ExpectNear(m->transform().position(), {6, 0, 0}, 0.02f);

  m->BlendFrom({6, 0, 4}, 1.0f);
  m->Restart(0);
  ExpectNear(m->transform().position(), {0, 0, 0});  // a new run starts on the path
}
