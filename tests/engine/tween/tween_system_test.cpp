/*
 * Steps a scene by hand with chosen frame times and checks what tweens have done to transforms,
 * floats and colours after a known number of frames. A test starts tweens, chains their options on
 * the returned handle before the next frame, runs frames and then reads the values, the handle and
 * the completion count. Because a tween moves only when the scene runs a frame, the expected
 * numbers follow from elapsed time, duration and ease. The TweenTest cases use their own scene and
 * tween system; the last test goes through the static Tweens and the current scene.
 */
#include "engine/tween/tween_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/debug.h"
#include "engine/scene/time.h"
#include "engine/tween/tweens.h"
#include "support/expect_near.h"
#include "support/log_oracle.h"

using namespace bw::engine;

namespace {

// Compares orientations by the angle between them, since one orientation has many Euler triples:
// {0, 720, 0} and {0, 0, 0} are the same. The angles read back serve only the failure message.
void ExpectRotation(Quaternion actual, Vector3 euler) {
  EXPECT_LT(Quaternion::Angle(actual, Quaternion::Euler(euler)), 0.05f)
      << "euler read back " << actual.eulerAngles().x << ", " << actual.eulerAngles().y << ", "
      << actual.eulerAngles().z;
}

// The order of the members matters: the tween system and the mover are both made from the scene,
// so it must be declared first, and it is then destroyed last.
class TweenTest : public testing::Test {
 protected:
  // The time scale is shared by all scenes, so a test that leaves it at zero would freeze the
  // scaled tweens of the next one.
  void TearDown() override { Time::SetTimeScale(1.0f); }
  // At the default step a tween of 0.2 s takes 12 frames and one of 0.1 s takes 6; the counts in
  // the tests rest on this.
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) scene.RunFrame(dt);
  }
  Transform& mover() { return go->transform(); }

  Scene scene;
  TweenSystem tweens{scene};
  GameObject* go = scene.CreateGameObject("mover");
};

// Starts a tween from its Update once, like game code does.
class StartsTweenInUpdate : public Component {
 public:
  explicit StartsTweenInUpdate(TweenSystem* tweens) : tweens_(tweens) {}
  void Update() override {
    // Without the flag every later frame would start another Move on the same transform.
    if (started_) return;
    started_ = true;
    bornFrame = Time::frameCount();
    // The callback holds a bare pointer to this component, which therefore has to live until the
    // tween ends or is killed.
    tweens_->Move(transform(), {1, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([this] {
      endFrame = Time::frameCount();
    });
  }
  // -1 means not reached yet, so a tween that never completes fails the frame comparison.
  int64_t bornFrame = -1, endFrame = -1;

 private:
  TweenSystem* tweens_;
  bool started_ = false;
};

}  // namespace

TEST_F(TweenTest, TweenAdvancesFromTheNextFrameAndEndsAtItsDuration) {
  int completions = 0;
  Tween tween =
      tweens.Move(mover(), {1, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  EXPECT_TRUE(tween.IsActive());
  Frames(1);
  EXPECT_NEAR(mover().position().x, 1.0f / 12, 1e-5f);
  // Eleven frames are 0.183 s of 0.2 s: x is near 11/12 and the tween still runs.
  Frames(10);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_LT(mover().position().x, 1.0f);
  EXPECT_EQ(completions, 0);
  Frames(1);  // the 12th frame of 1/60 s
  // Compared exactly: the last step has to land on the goal itself, without the rounding error of
  // twelve added frame times.
  EXPECT_EQ(mover().position(), Vector3(1, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween.IsActive());
  Frames(5);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, TweenStartedInAnUpdateDoesNotMoveInThatFrame) {
  auto* starter = go->AddComponent<StartsTweenInUpdate>(&tweens);
  Frames(1);
  EXPECT_EQ(mover().position(), Vector3::zero());
  // The frame of birth does not count, so the 12 frames of 0.2 s start with the next one.
  Frames(12);
  EXPECT_EQ(starter->endFrame, starter->bornFrame + 12);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  tweens.Move(mover(), {4, 0, 0}, 1.0f);
  Frames(1, 0.5f);
  // Out-quad is 1 - (1 - t)², which at t = 0.5 gives 0.75, and 0.75 of 4 is 3.
  EXPECT_NEAR(mover().position().x, 3.0f, 1e-5f);
}

TEST_F(TweenTest, ZeroDurationEndsOnTheNextFrame) {
  int completions = 0;
  tweens.Scale(mover(), 3.0f, 0.0f).OnComplete([&] { ++completions; });
  // Even without a duration the call itself changes nothing; the scale is written when frames run,
  // and the completion comes just once.
  EXPECT_EQ(mover().localScale(), Vector3::one());
  Frames(2);
  EXPECT_EQ(mover().localScale(), Vector3(3, 3, 3));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillStopsWhereItIsWithoutCompletionAndIsSafeAgain) {
  int completions = 0;
  Tween tween =
      tweens.Move(mover(), {1, 0, 0}, 0.2f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Frames(6);
  tween.Kill();
  const Vector3 stopped = mover().position();
  // Six of twelve frames, so halfway.
  EXPECT_NEAR(stopped.x, 0.5f, 1e-5f);
  EXPECT_FALSE(tween.IsActive());
  tween.Kill();
  tween.SetEase(Ease::InQuad).OnComplete([&] { completions += 10; });  // no effect on a dead handle
  Frames(20);
  EXPECT_EQ(mover().position(), stopped);
  EXPECT_EQ(completions, 0);

  // This one ends by itself after 6 of the 10 frames; killing it afterwards must not take back the
  // scale it reached.
  Tween finished = tweens.Scale(mover(), 2.0f, 0.1f);
  Frames(10);
  finished.Kill();
  Tween().Kill();
  EXPECT_FALSE(Tween().IsActive());
  EXPECT_EQ(mover().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, KilledSlotReusedByANewTweenIsNotReachedThroughTheOldHandle) {
  Tween old = tweens.Move(mover(), {1, 0, 0}, 1.0f);
  old.Kill();
  Tween fresh = tweens.Scale(mover(), 2.0f, 1.0f);
  // The old handle is used once more after a new tween may have taken the freed slot. It must
  // miss, or code holding a stale handle would stop a stranger's tween.
  old.Kill();
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old == fresh);
}

TEST_F(TweenTest, KillByTargetKillsEveryTweenBoundToTheObject) {
  GameObject* other = scene.CreateGameObject("other");
  float value = 0.0f;
  tweens.Move(mover(), {1, 0, 0}, 1.0f);
  tweens.Scale(mover(), 2.0f, 1.0f);
  // A float tween works through its two functions and knows no object. SetTarget binds it to one,
  // which is what brings the count below to 3.
  tweens.To([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f).SetTarget(*go);
  Tween kept = tweens.Move(other->transform(), {1, 0, 0}, 1.0f);
  EXPECT_EQ(tweens.Kill(mover()), 3);
  EXPECT_EQ(tweens.Kill(mover()), 0);
  EXPECT_TRUE(kept.IsActive());
  Frames(3);
  EXPECT_EQ(mover().position(), Vector3::zero());
  EXPECT_EQ(value, 0.0f);
  EXPECT_GT(other->transform().position().x, 0.0f);
}

namespace {

// The least that Fade needs: a component that stores a colour. The unequal channels make it
// visible if a fade touches more than the alpha.
class FakeGraphic : public Component, public IColorTarget {
 public:
  Color GetColor() const override { return color; }
  void SetColor(Color c) override { color = c; }
  Color color{0.2f, 0.4f, 0.6f, 1.0f};
};

}  // namespace

TEST_F(TweenTest, TweensOnADestroyedObjectEndSilently) {
  GameObject* child = scene.CreateGameObject("child", &mover());
  auto* graphic = child->AddComponent<FakeGraphic>();
  int completions = 0;
  Tween move = tweens.LocalMove(child->transform(), {1, 0, 0}, 0.5f).OnComplete([&] { ++completions; });
  Tween fade = tweens.Fade(*graphic, 0.0f, 0.5f).OnComplete([&] { ++completions; });
  Frames(2);
  // Only the parent is destroyed, and by then both tweens are under way on its child: one bound to
  // a transform, the other to a component.
  scene.Destroy(go);
  // 40 frames outlast the 30 that 0.5 s takes, so a surviving tween would have completed and been
  // counted.
  Frames(40);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(TweenTest, UnscaledTweenRunsAtTimeScaleZero) {
  GameObject* other = scene.CreateGameObject("other");
  int completions = 0;
  // SetUpdate(true) puts the tween on unscaled time. The scale drops to zero only after both
  // tweens exist, so it has to be taken into account as frames run, not at creation.
  tweens.Scale(mover(), 2.0f, 0.2f).SetUpdate(true).OnComplete([&] { ++completions; });
  Tween scaled = tweens.Scale(other->transform(), 2.0f, 0.2f);
  Time::SetTimeScale(0.0f);
  Frames(12);
  EXPECT_EQ(mover().localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_EQ(other->transform().localScale(), Vector3::one());
}

TEST_F(TweenTest, DelayHoldsTheTweenAndItsStartIsReadWhenItStarts) {
  int completions = 0;
  tweens.Move(mover(), {2, 0, 0}, 0.1f).SetDelay(0.1f).SetEase(Ease::Linear).OnComplete([&] {
    ++completions;
  });
  Frames(5);
  EXPECT_EQ(mover().position(), Vector3::zero());
  mover().SetPosition({1, 0, 0});  // moved during the delay: becomes the start
  Frames(4);                       // delay ends on frame 6, then 3 of 6 frames
  // Halfway from 1 to 2. A start read when the tween was created would give 1.0 here, halfway from
  // 0 to 2.
  EXPECT_NEAR(mover().position().x, 1.5f, 1e-4f);
  Frames(2);
  EXPECT_EQ(completions, 0);
  Frames(1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(mover().position(), Vector3(2, 0, 0));
}

TEST_F(TweenTest, MovesWorkInWorldAndLocalSpaceAndRelative) {
  GameObject* parent = scene.CreateGameObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  GameObject* a = scene.CreateGameObject("a", &parent->transform());
  GameObject* b = scene.CreateGameObject("b", &parent->transform());
  // The same goal in two spaces: Move ends at {1, 2, 3} in the world whatever the parent's place,
  // LocalMove ends there relative to the parent at x = 10. The relative move below adds its goal
  // to the start, {1, 1, 1} + {0, 5, 0}.
  tweens.Move(a->transform(), {1, 2, 3}, 0.1f);
  tweens.LocalMove(b->transform(), {1, 2, 3}, 0.1f);
  mover().SetPosition({1, 1, 1});
  tweens.Move(mover(), {0, 5, 0}, 0.1f).SetRelative();
  Frames(6);
  ExpectNear(a->transform().position(), {1, 2, 3});
  ExpectNear(b->transform().position(), {11, 2, 3});
  ExpectNear(mover().position(), {1, 6, 1});
}

// One row of the rotation test: the turn to make, and the angles expected after 0.25 s and after
// the full second.
struct RotateCase {
  const char* label;
  Vector3 start;
  Vector3 goal;
  RotateMode mode;
  bool relative;
  Vector3 atQuarter;
  Vector3 atEnd;
};

// GoogleTest finds this by its name and signature and prints the label instead of the raw bytes of
// the row.
void PrintTo(const RotateCase& c, std::ostream* os) { *os << c.label; }

class RotateTest : public TweenTest, public testing::WithParamInterface<RotateCase> {};

TEST_P(RotateTest, InterpolatesTheEulerAngles) {
  const RotateCase& c = GetParam();
  mover().SetLocalEulerAngles(c.start);
  tweens.LocalRotate(mover(), c.goal, 1.0f, c.mode).SetRelative(c.relative).SetEase(Ease::Linear);
  Frames(1, 0.25f);
  // The end alone cannot tell the short way from the long one, nor two turns from none; the
  // quarter point shows which way was taken.
  ExpectRotation(mover().localRotation(), c.atQuarter);
  Frames(3, 0.25f);
  ExpectRotation(mover().localRotation(), c.atEnd);
}

// The angles at a quarter: 10 to 270 the short way is -100, so 10 - 25 = -15, or 345. Two turns
// give 720 / 4 = 180, and the relative row 30 + 270 = 300.
INSTANTIATE_TEST_SUITE_P(
    Modes, RotateTest,
    testing::Values(
        // The short way: 350 to 10 turns +20 through 0.
        RotateCase{"shortest", {0, 350, 0}, {0, 10, 0}, RotateMode::Fast, false, {0, 355, 0}, {0, 10, 0}},
        RotateCase{
            "shortestBack", {0, 10, 0}, {0, 270, 0}, RotateMode::Fast, false, {0, 345, 0}, {0, 270, 0}},
        RotateCase{
            "twoTurns", {0, 0, 0}, {0, 720, 0}, RotateMode::FastBeyond360, false, {0, 180, 0}, {0, 0, 0}},
        // A wheel turned on by 1080° from 30°: three whole turns.
        RotateCase{"relative", {0, 0, 30}, {0, 0, 1080}, RotateMode::Fast, true, {0, 0, 300}, {0, 0, 30}}),
    [](const testing::TestParamInfo<RotateCase>& info) { return std::string(info.param.label); });

TEST_F(TweenTest, WorldRotateAndLookAtTargetWorldRotations) {
  GameObject* parent = scene.CreateGameObject("parent");
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  GameObject* child = scene.CreateGameObject("child", &parent->transform());
  // The parent is turned by 90, so a world angle of 180 leaves the child with a local angle of 90.
  tweens.Rotate(child->transform(), {0, 180, 0}, 0.2f);
  mover().SetPosition({1, 0, 1});
  // The goal is a point, not a direction: seen from {1, 0, 1} it lies straight along +x.
  tweens.LookAt(mover(), {11, 0, 1}, 0.2f);
  Frames(12);
  ExpectRotation(child->transform().rotation(), {0, 180, 0});
  ExpectRotation(child->transform().localRotation(), {0, 90, 0});
  ExpectNear(mover().forward(), {1, 0, 0});
}

TEST_F(TweenTest, ScaleAndFloatAndFade) {
  auto* graphic = go->AddComponent<FakeGraphic>();
  float size = 15.0f;
  // A relative scale is added, not multiplied: x goes from 1 to 1 + 1 = 2, and the zeros leave y
  // and z at 1.
  tweens.Scale(mover(), {1, 0, 0}, 1.0f).SetRelative().SetEase(Ease::Linear);
  tweens.To([&] { return size; }, [&](float v) { size = v; }, 5.0f, 1.0f).SetEase(Ease::Linear);
  tweens.Fade(*graphic, 0.0f, 1.0f).SetEase(Ease::Linear);
  Frames(1, 0.5f);
  ExpectNear(mover().localScale(), {1.5f, 1, 1});
  EXPECT_NEAR(size, 10.0f, 1e-5f);
  EXPECT_NEAR(graphic->color.a, 0.5f, 1e-5f);
  EXPECT_EQ(graphic->color.g, 0.4f);  // only the alpha moves
  Frames(1, 0.5f);
  EXPECT_EQ(mover().localScale(), Vector3(2, 1, 1));
  EXPECT_EQ(size, 5.0f);
  EXPECT_EQ(graphic->color.a, 0.0f);
}

TEST_F(TweenTest, FloatTweenWithoutAccessorsIsRefused) {
  // The call is refused on the spot: the handle is inactive before any frame has run.
  Tween tween = tweens.To(
      nullptr, [](float) {}, 1.0f, 1.0f);
  EXPECT_FALSE(tween.IsActive());
  bw::test::ExpectError("Tween To: getter or setter missing");
}

TEST_F(TweenTest, LinearPathKeepsAConstantSpeedThroughItsCorners) {
  mover().SetPosition({0, 0, 0});
  const Vector3 points[] = {{3, 0, 0}, {3, 4, 0}};
  int completions = 0;
  // The legs are 3 and 4 long, 7 in all over 7 s, so each frame of one second covers one unit. The
  // path starts at the mover, which is not among the points.
  tweens.Path(mover(), points, 7.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  std::vector<Vector3> seen;
  for (int i = 0; i < 7; ++i) {
    Frames(1, 1.0f);
    seen.push_back(mover().position());
  }
  const std::vector<Vector3> expected = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0},
                                         {3, 2, 0}, {3, 3, 0}, {3, 4, 0}};
  ASSERT_EQ(seen.size(), expected.size());
  for (size_t i = 0; i < seen.size(); ++i) ExpectNear(seen[i], expected[i]);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CurvedPathStartsWhereTheMoverIsAndPassesThroughEveryPoint) {
  const Vector3 start{0, 1, 99};
  mover().SetPosition(start);
  const std::vector<Vector3> points = {{1, 1.3f, 99}, {2, 0.9f, 98}, {3, 1.2f, 100}, {4, 1, 99}};
  tweens.Path(mover(), points, 4.0f, {.type = PathType::CatmullRom, .resolution = 10})
      .SetEase(Ease::InOutQuad);
  const float dt = 1.0f / 240;
  // Starts above any distance that can occur, so the first frame replaces it.
  std::vector<float> closest(points.size(), 1e9f);
  Vector3 previous = start;
  float largestStep = 0.0f;
  for (int i = 0; i < 4 * 240; ++i) {
    Frames(1, dt);
    Vector3 p = mover().position();
    largestStep = std::max(largestStep, Vector3::Distance(p, previous));
    previous = p;
    for (size_t k = 0; k < points.size(); ++k)
      closest[k] = std::min(closest[k], Vector3::Distance(p, points[k]));
  }
  EXPECT_LT(largestStep, 0.05f);  // no jump: the path begins at the mover
  // Each point was passed within one frame's travel, the closest that sampling once a frame can
  // promise.
  for (float d : closest) EXPECT_LT(d, largestStep);
  EXPECT_EQ(mover().position(), points.back());
}

TEST_F(TweenTest, PathCanTurnTheMoverAlongItsDirection) {
  const Vector3 points[] = {{0, 0, 5}, {5, 0, 5}};
  tweens.Path(mover(), points, 2.0f, {.orientToPath = true}).SetEase(Ease::Linear);
  // 0.5 s of 2 s covers 2.5 of the 10 units, on the leg along +z. After 1.5 s the mover is at 7.5,
  // on the leg along +x.
  Frames(1, 0.5f);
  ExpectNear(mover().forward(), {0, 0, 1});
  Frames(2, 0.5f);
  ExpectNear(mover().forward(), {1, 0, 0});
}

TEST_F(TweenTest, PathWithoutPointsStaysAndCompletes) {
  mover().SetPosition({1, 2, 3});
  int completions = 0;
  // An empty path leaves the mover alone but still completes, so whatever waits for the callback
  // goes on.
  tweens.Path(mover(), {}, 0.1f).OnComplete([&] { ++completions; });
  Frames(6);
  EXPECT_EQ(mover().position(), Vector3(1, 2, 3));
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  // The scale pulse: up in 0.1 s, then back down from the completion.
  tweens.Scale(mover(), 1.2f, 0.1f).OnComplete([this] { tweens.Scale(mover(), 1.0f, 0.1f); });
  // A completion that starts many tweens grows the pool mid-step.
  GameObject* other = scene.CreateGameObject("other");
  int started = 0;
  tweens.Move(other->transform(), {1, 0, 0}, 0.05f).OnComplete([&] {
    for (int i = 0; i < 100; ++i)
      tweens.Move(other->transform(), {2, 0, 0}, 0.05f).OnComplete([&] { ++started; });
  });
  // A setter that kills its own tween.
  Tween self;
  float value = 0.0f;
  // The setter captures the handle by reference, so it sees the value assigned here, before the
  // first frame calls it. The kill after the first write leaves the value between start and goal.
  self = tweens.To([&] { return value; },
                   [&](float v) {
                     value = v;
                     self.Kill();
                   },
                   1.0f, 0.1f);
  // Enough for the longest chain: two scale tweens of 6 frames each, one after the other. The
  // moves need 3 frames each.
  Frames(13);
  EXPECT_EQ(mover().localScale(), Vector3::one());
  EXPECT_EQ(started, 100);
  EXPECT_FALSE(self.IsActive());
  EXPECT_GT(value, 0.0f);
  EXPECT_LT(value, 1.0f);
  EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST(TweensTest, ShorthandsDriveTheCurrentScene) {
  GameObject* go = GameObject::Create("mover");
  int completions = 0;
  Tweens::Move(go->transform(), {0, 0, 3}, 0.1f).OnComplete([&] { ++completions; });
  for (int i = 0; i < 6; ++i) Scene::Current().RunFrame(1.0f / 60);
  EXPECT_EQ(go->transform().position(), Vector3(0, 0, 3));
  EXPECT_EQ(completions, 1);
  Tween pending = Tweens::Scale(go->transform(), 2.0f, 1.0f);
  // The finished move no longer counts; only the pending scale is killed.
  EXPECT_EQ(Tweens::Kill(*go), 1);
  EXPECT_FALSE(pending.IsActive());
}
