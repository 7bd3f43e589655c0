/*
 * Drives coroutines through a RoutineRunner one scene frame at a time and checks when they resume
 * and when their frames are freed. Start runs a routine inside the call up to its first wait;
 * after that, Scene::RunFrame steps the runner and so decides each resume. The small routines
 * report through pointers to logs, counters and flags that the test holds. Time is global, so
 * expected frames are written as an offset from a count read in the test, not as absolute numbers.
 */
#include "engine/routine/routine_runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/time.h"

using namespace bw::engine;

namespace {

using Log = std::vector<std::string>;

// Sets a flag when the frame holding it is destroyed.
struct FrameGuard {
  bool* destroyed;
  ~FrameGuard() { *destroyed = true; }
};

// Tests preset the target to -1, so that value means the wait has not ended yet.
Routine WaitThenMark(float seconds, int64_t* resumedFrame) {
  co_await WaitForSeconds{seconds};
  *resumedFrame = Time::frameCount();
}

Routine RealtimeWaitThenMark(float seconds, int64_t* resumedFrame) {
  co_await WaitForSecondsRealtime{seconds};
  *resumedFrame = Time::frameCount();
}

Routine Steps(Log* log, std::string name) {
  log->push_back(name + " begin");
  co_await NextFrame{};
  log->push_back(name + " end");
}

// Has no end of its own, so the flag can only be set by someone destroying the suspended frame.
// The guard exists as soon as Start returns, because the body has then reached its first wait.
Routine Forever(bool* destroyed, int* resumes) {
  FrameGuard guard{destroyed};
  while (true) {
    co_await NextFrame{};
    ++*resumes;
  }
}

Routine Instant(Log* log) {
  log->push_back("instant");
  co_return;
}

Routine FrameMarks(std::vector<int64_t>* frames, int count) {
  for (int i = 0; i < count; ++i) {
    co_await NextFrame{};
    frames->push_back(Time::frameCount());
  }
}

class RoutineTest : public testing::Test {
 protected:
  // The time scale is global; a test that leaves it at 0 would freeze scaled waits in the tests
  // after it.
  void TearDown() override { Time::SetTimeScale(1.0f); }
  void Frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) scene.RunFrame(dt);
  }

  // The order matters: the runner is built on the scene, and members are destroyed in reverse, so
  // the runner goes while its scene still exists.
  Scene scene;
  RoutineRunner runner{scene};
};

}  // namespace

struct WaitCase {
  float dt;
  float seconds;
  int frames;  // frames after the start at which the routine resumes
};

class WaitForSecondsTest : public RoutineTest, public testing::WithParamInterface<WaitCase> {};

// Pins the resume to one exact frame from both sides. For a 0.2 s wait at 1/60 it runs 11 frames
// and expects -1, then one more and expects start + 12.
TEST_P(WaitForSecondsTest, ResumesOnTheFirstFrameAtOrAfterTheDuration) {
  const WaitCase c = GetParam();
  Frames(1, c.dt);
  const int64_t start = Time::frameCount();
  int64_t resumed = -1;
  runner.Start(WaitThenMark(c.seconds, &resumed));
  // With c.frames at 1 this runs no frame, and the check below shows that Start itself did not get
  // past the wait.
  Frames(c.frames - 1, c.dt);
  EXPECT_EQ(resumed, -1);
  Frames(1, c.dt);
  EXPECT_EQ(resumed, start + c.frames);
}

// The second row needs a wait that tolerates a tiny shortfall: comparing the unrounded sum
// strictly would take an 11th frame.
INSTANTIATE_TEST_SUITE_P(Timing, WaitForSecondsTest,
                         testing::Values(WaitCase{1.0f / 60, 0.2f, 12},  // 12 frames of 1/60 make 0.2 s
                                         WaitCase{0.02f, 0.2f, 10},  // 10 × 0.02f is a hair short of 0.2f
                                         WaitCase{0.03f, 0.2f, 7},   // 0.18 is short, 0.21 is past
                                         WaitCase{0.1f, 0.0f, 1},    // a zero wait still yields a frame
                                         WaitCase{0.1f, -1.0f, 1}));

TEST_F(RoutineTest, RealtimeWaitRunsWhileScaledTimeStands) {
  Time::SetTimeScale(0.0f);
  int64_t scaled = -1, realtime = -1;
  runner.Start(WaitThenMark(0.2f, &scaled));
  runner.Start(RealtimeWaitThenMark(0.2f, &realtime));
  // Read after both starts, yet still their start frame, since only RunFrame moves time on.
  const int64_t start = Time::frameCount();
  Frames(100);
  EXPECT_EQ(scaled, -1);
  EXPECT_EQ(realtime, start + 12);
}

TEST_F(RoutineTest, StartRunsToTheFirstWaitInsideTheCall) {
  Log log;
  RoutineHandle steps = runner.Start(Steps(&log, "a"));
  EXPECT_EQ(log, Log{"a begin"});
  EXPECT_TRUE(runner.IsRunning(steps));

  RoutineHandle instant = runner.Start(Instant(&log));
  EXPECT_EQ(log.back(), "instant");
  EXPECT_FALSE(runner.IsRunning(instant));
  // Only the waiting routine counts; the instant one was over before Start returned.
  EXPECT_EQ(runner.runningCount(), 1u);

  Frames(1);
  EXPECT_EQ(log.back(), "a end");
  EXPECT_FALSE(runner.IsRunning(steps));
}

TEST_F(RoutineTest, NextFrameResumesOncePerFrame) {
  std::vector<int64_t> frames;
  runner.Start(FrameMarks(&frames, 3));
  const int64_t start = Time::frameCount();
  // Two frames more than the routine needs, so a resume after its end would show up as an extra
  // entry.
  Frames(5);
  EXPECT_EQ(frames, (std::vector<int64_t>{start + 1, start + 2, start + 3}));
}

namespace {

Routine Child(Log* log, float seconds) {
  log->push_back("child begin");
  // A negative value skips the await altogether, so the child ends without suspending. That
  // differs from waiting for a negative time, which still costs a frame.
  if (seconds >= 0.0f) co_await WaitForSeconds{seconds};
  log->push_back("child end " + std::to_string(Time::frameCount()));
}

Routine Parent(Log* log, float childSeconds) {
  log->push_back("parent begin");
  // Awaiting a routine that was never started runs it as part of the parent, under the parent's
  // handle.
  co_await Child(log, childSeconds);
  log->push_back("parent after " + std::to_string(Time::frameCount()));
}

Routine AwaitHandle(Log* log, RoutineHandle other) {
  co_await other;
  log->push_back("waiter after " + std::to_string(Time::frameCount()));
}

Routine MarkAfterWait(Log* log, float seconds) {
  co_await WaitForSeconds{seconds};
  log->push_back("awaited end " + std::to_string(Time::frameCount()));
}

}  // namespace

TEST_F(RoutineTest, NestedRoutineThatEndsAtOnceContinuesTheParentInTheSameCall) {
  Log log;
  const std::string now = std::to_string(Time::frameCount());
  RoutineHandle h = runner.Start(Parent(&log, -1.0f));
  // The equal frame numbers show that nothing was put off: child and parent both finished before
  // Start returned.
  EXPECT_EQ(log, (Log{"parent begin", "child begin", "child end " + now, "parent after " + now}));
  EXPECT_FALSE(runner.IsRunning(h));
}

TEST_F(RoutineTest, NestedRoutineThatWaitsResumesTheParentInTheFrameItEnds) {
  Log log;
  runner.Start(Parent(&log, 0.1f));
  // 0.1 s at 1/60 is 6 frames. Child and parent must both log that number, so handing control back
  // to the parent costs no extra frame.
  const std::string end = std::to_string(Time::frameCount() + 6);
  Frames(10);
  EXPECT_EQ(log, (Log{"parent begin", "child begin", "child end " + end, "parent after " + end}));
}

TEST_F(RoutineTest, AwaitingAStartedRoutineResumesWhenItEnds) {
  Log log;
  RoutineHandle awaited = runner.Start(MarkAfterWait(&log, 0.1f));
  // Two separately started routines here, unlike the nested case: the waiter only watches the
  // other's handle.
  runner.Start(AwaitHandle(&log, awaited));
  const std::string end = std::to_string(Time::frameCount() + 6);
  Frames(10);
  EXPECT_EQ(log, (Log{"awaited end " + end, "waiter after " + end}));

  // Already over: no frame is lost.
  log.clear();
  runner.Start(AwaitHandle(&log, awaited));
  EXPECT_EQ(log, Log{"waiter after " + std::to_string(Time::frameCount())});
}

namespace {

Routine AwaitRoutine(Log* log, Routine other) {
  // Takes over the Routine object itself rather than a handle to it.
  co_await std::move(other);
  log->push_back("waiter after " + std::to_string(Time::frameCount()));
}

}  // namespace

TEST_F(RoutineTest, AwaitingAStartedRoutineObjectWaitsForItInsteadOfRunningIt) {
  Log log;
  Routine awaited = MarkAfterWait(&log, 0.1f);
  // Passed as an lvalue, so the object still refers to the started routine and can be moved into
  // the waiter below. Were the await to run it a second time, the log would not hold exactly one
  // "awaited end".
  runner.Start(awaited);
  runner.Start(AwaitRoutine(&log, std::move(awaited)));
  const std::string end = std::to_string(Time::frameCount() + 6);
  Frames(10);
  EXPECT_EQ(log, (Log{"awaited end " + end, "waiter after " + end}));
}

TEST_F(RoutineTest, AwaitingAStoppedRoutineResumesOnTheNextFrame) {
  Log log;
  bool destroyed = false;
  int resumes = 0;
  RoutineHandle awaited = runner.Start(Forever(&destroyed, &resumes));
  runner.Start(AwaitHandle(&log, awaited));
  Frames(2);
  runner.Stop(awaited);
  const int64_t stopFrame = Time::frameCount();
  // Stop does not run the waiter inside the call. It wakes one frame later, whereas a natural end
  // wakes it in the same frame.
  EXPECT_TRUE(log.empty());
  Frames(1);
  EXPECT_EQ(log, Log{"waiter after " + std::to_string(stopFrame + 1)});
}

struct StopCase {
  const char* label;
  // Takes the arguments of all four ways to stop, and each way uses just the one it needs. The
  // lambdas below capture nothing, so they convert to this plain function pointer.
  void (*stop)(RoutineRunner&, const Routine&, RoutineHandle, GameObject&);
};

class StopTest : public RoutineTest, public testing::WithParamInterface<StopCase> {};

// Runs once for each way to stop. The second routine has another name and no owner, so it shows
// that a stop hits only its target: it is resumed in all four frames while the stopped one stays
// at 2.
TEST_P(StopTest, StoppingDestroysTheFrameAndIsSafeTwice) {
  GameObject* owner = scene.CreateGameObject("owner");
  bool destroyed = false, otherDestroyed = false;
  int resumes = 0, otherResumes = 0;
  Routine routine = Forever(&destroyed, &resumes);
  RoutineHandle handle = runner.Start(routine, {.name = "loop", .owner = owner});
  runner.Start(Forever(&otherDestroyed, &otherResumes), {.name = "other"});
  Frames(2);
  ASSERT_EQ(resumes, 2);

  GetParam().stop(runner, routine, handle, *owner);
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(runner.IsRunning(handle));
  // The target is already gone here, so its handle, name and owner no longer match anything
  // running, and the call must change nothing.
  GetParam().stop(runner, routine, handle, *owner);
  Frames(2);
  EXPECT_EQ(resumes, 2);
  EXPECT_FALSE(otherDestroyed);
  EXPECT_EQ(otherResumes, 4);
}

// The labels become part of the test names, so they must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, StopTest,
    testing::Values(StopCase{"handle", [](RoutineRunner& r, const Routine&, RoutineHandle h,
                                          GameObject&) { r.Stop(h); }},
                    StopCase{"routine", [](RoutineRunner& r, const Routine& routine, RoutineHandle,
                                           GameObject&) { r.Stop(routine); }},
                    StopCase{"name", [](RoutineRunner& r, const Routine&, RoutineHandle,
                                        GameObject&) { r.Stop("loop"); }},
                    StopCase{"owner", [](RoutineRunner& r, const Routine&, RoutineHandle,
                                         GameObject& o) { r.StopAll(o); }}),
    [](const testing::TestParamInfo<StopCase>& info) { return std::string(info.param.label); });

namespace {

Routine ParentOfForever(bool* destroyed, int* resumes) { co_await Forever(destroyed, resumes); }

}  // namespace

TEST_F(RoutineTest, StoppingAParentDestroysTheNestedFrames) {
  bool destroyed = false;
  int resumes = 0;
  // The handle belongs to the parent, which is suspended on the nested routine; stopping it has to
  // free both frames, inner one included.
  RoutineHandle h = runner.Start(ParentOfForever(&destroyed, &resumes));
  Frames(3);
  EXPECT_EQ(resumes, 3);
  runner.Stop(h);
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerStopsItsRoutines) {
  GameObject* parent = scene.CreateGameObject("parent");
  GameObject* child = scene.CreateGameObject("child", &parent->transform());
  bool destroyed = false, kept = false;
  int resumes = 0, keptResumes = 0;
  // Owned by the child while the parent is destroyed, so the stop has to reach routines of objects
  // further down the tree.
  RoutineHandle h = runner.Start(Forever(&destroyed, &resumes), {.owner = child});
  runner.Start(Forever(&kept, &keptResumes));
  scene.Destroy(parent);
  Frames(1);  // still resumed in the frame that ends with the destroy
  EXPECT_TRUE(destroyed);
  EXPECT_FALSE(runner.IsRunning(h));
  Frames(2);
  EXPECT_EQ(resumes, 1);
  EXPECT_FALSE(kept);
}

TEST_F(RoutineTest, RunnerDestructionDestroysItsFrames) {
  bool destroyed = false;
  int resumes = 0;
  {
    // Shares the fixture's scene but dies first, so its destructor must both free its frames and
    // detach it from the scene.
    RoutineRunner local(scene);
    local.Start(Forever(&destroyed, &resumes));
    Frames(1);
  }
  EXPECT_TRUE(destroyed);
  Frames(1);  // the scene no longer steps the dead runner
  EXPECT_EQ(resumes, 1);
}

namespace {

Routine StopSelf(RoutineRunner* runner, Log* log, bool* destroyed) {
  FrameGuard guard{destroyed};
  co_await NextFrame{};
  // The frame cannot be freed here, as this code is still running in it. The stop takes effect at
  // the next wait.
  runner->Stop("self");
  log->push_back("after stop");
  co_await NextFrame{};
  log->push_back("never");
}

Routine DestroyOwnOwner(GameObject* owner, Log* log) {
  co_await NextFrame{};
  // Same rule by way of the owner: the object is gone at once, but the body goes on to its next
  // wait.
  GameObject::DestroyImmediate(owner);
  log->push_back("owner gone");
  co_await NextFrame{};
  log->push_back("never");
}

Routine StartMany(RoutineRunner* runner, Log* log, int count) {
  // Each inner Start logs its "begin" before returning, while the starter itself is still running.
  for (int i = 0; i < count; ++i) runner->Start(Steps(log, std::to_string(i)));
  log->push_back("started");
  co_await NextFrame{};
  log->push_back("starter end");
}

Routine StopOther(RoutineRunner* runner, RoutineHandle* other) {
  co_await NextFrame{};
  runner->Stop(*other);
}

}  // namespace

TEST_F(RoutineTest, ARoutineStoppedWhileRunningGoesOnToItsNextWaitOnly) {
  Log log;
  bool destroyed = false;
  runner.Start(StopSelf(&runner, &log, &destroyed), {.name = "self"});
  Frames(1);
  EXPECT_EQ(log, Log{"after stop"});
  EXPECT_TRUE(destroyed);
  // One frame is enough: the second wait inside StopSelf ends the routine rather than suspending
  // it for another frame.
  EXPECT_EQ(runner.runningCount(), 0u);
  Frames(2);
  EXPECT_EQ(log, Log{"after stop"});
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerEndsAtItsNextWait) {
  Log log;
  GameObject* owner = scene.CreateGameObject("owner");
  runner.Start(DestroyOwnOwner(owner, &log), {.owner = owner});
  Frames(3);
  EXPECT_EQ(log, Log{"owner gone"});
  EXPECT_EQ(runner.runningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineCanStartOthersAndStopOthers) {
  Log log;
  // Enough starts to grow the runner's storage while the starter runs.
  runner.Start(StartMany(&runner, &log, 100));
  // 100 "begin" lines plus "started". The next frame adds 100 "end" lines and "starter end", which
  // makes 202.
  EXPECT_EQ(log.size(), 101u);
  EXPECT_EQ(log.front(), "0 begin");
  EXPECT_EQ(log.back(), "started");
  Frames(1);
  EXPECT_EQ(log.size(), 202u);
  EXPECT_EQ(runner.runningCount(), 0u);

  bool destroyed = false;
  int resumes = 0;
  RoutineHandle victim = runner.Start(Forever(&destroyed, &resumes));
  runner.Start(StopOther(&runner, &victim));
  Frames(1);
  EXPECT_TRUE(destroyed);
  // Whether the victim got a last resume in this frame depends on the stepping order, so the test
  // keeps the count instead of fixing a number.
  const int resumesAtStop = resumes;
  Frames(2);
  EXPECT_EQ(resumes, resumesAtStop);
}

namespace {

Routine HoldParameter(std::shared_ptr<int> held, Log* log) {
  log->push_back("ran " + std::to_string(*held));
  co_await NextFrame{};
}

}  // namespace

TEST_F(RoutineTest, UnstartedRoutineDoesNotRunAndFreesItsFrame) {
  Log log;
  auto value = std::make_shared<int>(7);
  {
    Routine never = HoldParameter(value, &log);
    EXPECT_EQ(value.use_count(), 2);  // the parameter copy lives in the frame
  }
  EXPECT_EQ(value.use_count(), 1);
  EXPECT_TRUE(log.empty());
  // An empty Routine is accepted too, and yields a handle that is not running.
  EXPECT_FALSE(runner.IsRunning(runner.Start(Routine{})));
}

TEST(RoutineMainTest, MainRunnerStepsWithTheCurrentScene) {
  Log log;
  RoutineRunner::Main().Start(Steps(&log, "main"));
  // The main runner is stepped by whichever scene is current, so no runner or scene is set up
  // here.
  Scene::Current().RunFrame(1.0f / 60);
  EXPECT_EQ(log, (Log{"main begin", "main end"}));
}
