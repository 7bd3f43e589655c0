/*
 * Runs an Animator frame by frame on the fixture's panel and checks what comes out of it: the
 * label's colour and transform, the events the recorder hears, the current state and its
 * normalized time. A test usually gives the animator a controller with Use, sets parameters or
 * calls Play, and then runs frames, since transitions are taken and events raised while a frame
 * runs. Frame times of 1/60 s do not add up exactly, so positions within a clip are compared with
 * a tolerance, while values held at a clip's end are compared exactly. Several later tests act
 * from inside an event handler, where the animator is hidden, switched or destroyed in the middle
 * of its own step.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "anim_fixture.h"
#include "engine/anim/animator_system.h"

namespace bw::engine {
namespace {

using test::AnimTest;

// A machine cycle: one second, looping, processing half way through.
constexpr const char* kMachine = R"({
  "states": [{"name": "Work", "length": 1, "loop": true,
              "events": [{"time": 0.5, "function": "ProcessActionEvent"}]}]})";

// The floating amount: the label rises and fades out in one second, then holds.
constexpr const char* kRiseAndFade = R"({
  "states": [{"name": "Rise", "length": 1,
              "curves": [{"path": "Label", "property": "alpha",
                          "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]},
                         {"path": "Label", "property": "position",
                          "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}],
              "events": [{"time": 1, "function": "Done"}]}]})";

TEST_F(AnimTest, LoopingClipRaisesItsEventOncePerLoopAtItsTime) {
  Use(kMachine);
  Run(3.0f);
  ASSERT_EQ(recorder->events.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(recorder->events[i].name, "ProcessActionEvent");
    // Delivered in the frame that crosses the event's time.
    EXPECT_GE(recorder->events[i].time, 0.5 + i - 1e-4);
    // For i = 1 the event has to arrive between 1.5 s and one frame later, about 1.517 s; the 1e-4
    // takes up rounding.
    EXPECT_LT(recorder->events[i].time, 0.5 + i + 1.0 / 60 + 1e-4);
  }
}

struct SpeedCase {
  const char* name;
  float animatorSpeed;
  // JSON text rather than a number, because it is pasted into the controller.
  const char* stateSpeed;
  size_t eventsIn3Seconds;
};

// GoogleTest finds this overload through the argument's namespace and prints the case's name
// instead of its bytes.
void PrintTo(const SpeedCase& c, std::ostream* os) { *os << c.name; }

class AnimatorSpeedTest : public AnimTest, public testing::WithParamInterface<SpeedCase> {};

TEST_P(AnimatorSpeedTest, SpeedScalesTheCycle) {
  const SpeedCase& c = GetParam();
  // The event sits a quarter into the loop, so no case ends a run right on it.
  Use(std::string(R"({"states": [{"name": "Work", "length": 1, "loop": true, "speed": )") + c.stateSpeed +
      R"(, "events": [{"time": 0.25, "function": "ProcessActionEvent"}]}]})");
  animator->SetSpeed(c.animatorSpeed);
  Run(3.0f);
  // The two speeds multiply: 0.5 * 4 plays two loops a second, so 3 s cross the event six times.
  // At half speed 3 s cover 1.5 loops, with the event at 0.25 and 1.25, so twice. Zero and
  // negative speeds raise nothing.
  EXPECT_EQ(recorder->events.size(), c.eventsIn3Seconds);
}

// The last argument names each instance after its case. GoogleTest wants these names unique and
// made of letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Speeds, AnimatorSpeedTest,
                         testing::Values(SpeedCase{"Double", 2.0f, "1", 6}, SpeedCase{"Half", 0.5f, "1", 2},
                                         SpeedCase{"StateTimesAnimator", 0.5f, "4", 6},
                                         SpeedCase{"Zero", 0.0f, "1", 0},
                                         SpeedCase{"Negative", -1.0f, "1", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnimTest, LongFrameRaisesTheEventOfEveryLoopItCrosses) {
  Use(kMachine);
  // A single step from 0 to 2.6 s passes the event at 0.5, 1.5 and 2.5.
  scene.RunFrame(2.6f);
  EXPECT_EQ(recorder->events.size(), 3u);
  // The normalized time of a looping state counts the finished loops too; it does not wrap back to
  // 0.
  EXPECT_NEAR(animator->GetNormalizedTime(), 2.6f, 1e-4f);
}

TEST_F(AnimTest, ClipFadesARendererAndHoldsItsLastFrame) {
  Use(kRiseAndFade);
  Run(0.5f);
  // The tolerance is a little more than one frame's change of 1/60. The position covers two units
  // in the same second, so its tolerance is twice as wide.
  EXPECT_NEAR(LabelAlpha(), 0.5f, 0.02f);
  EXPECT_NEAR(label->transform().localPosition().y, 1.0f, 0.04f);
  Run(1.5f);
  // Exact, because past the end the last key's value holds and nothing is interpolated.
  EXPECT_EQ(LabelAlpha(), 0.0f);
  EXPECT_EQ(label->transform().localPosition(), Vector3(0, 2, 0));
  EXPECT_EQ(animator->GetNormalizedTime(), 1.0f);
  EXPECT_EQ(EventNames(), std::vector<std::string>{"Done"});  // the end event fires once
}

TEST_F(AnimTest, PlayStartsAtTheNormalizedTime) {
  Use(kRiseAndFade);
  Run(1.5f);
  animator->Play("Rise", 0, 0.5f);
  // A frame of zero length applies the pose at the time Play chose without moving past it.
  scene.RunFrame(0.0f);
  EXPECT_NEAR(LabelAlpha(), 0.5f, 1e-5f);
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-5f);
  // From its start it plays the whole clip again, end event included.
  animator->Play("Rise", 0, 0.0f);
  scene.RunFrame(0.0f);
  EXPECT_EQ(LabelAlpha(), 1.0f);
  Run(1.1f);
  // One "Done" from the first run and one from the replay; the jump to 0.5 in between added none.
  EXPECT_EQ(recorder->events.size(), 2u);
}

TEST_F(AnimTest, PlayWithoutTimeKeepsARunningStateGoing) {
  Use(kMachine);
  Run(0.25f);
  animator->Play("Work");
  Run(0.25f);
  // A restart by Play would leave the state at 0.25, with its event still ahead.
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.5f, 1e-3f);
  EXPECT_EQ(recorder->events.size(), 1u);
}

TEST_F(AnimTest, PlayingAnUnknownStateWarnsAndChangesNothing) {
  Use(kMachine);
  Run(0.25f);
  animator->Play("Missing");
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Animator on Panel: no state \"Missing\" in Anim/Test"));
  EXPECT_EQ(animator->GetCurrentStateName(), "Work");
  EXPECT_NEAR(animator->GetNormalizedTime(), 0.25f, 1e-3f);
}

// The toast: shown until the trigger "Close" fades it out.
constexpr const char* kToast = R"({
  "parameters": [{"name": "Close", "type": "trigger"}, {"name": "Hint", "type": "bool"},
                 {"name": "Level", "type": "float", "default": 1}],
  "default": "Show",
  "states": [
    {"name": "Show", "length": 0.5, "curves": [{"path": "Label", "property": "scale",
      "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 1, 1]}]}]},
    {"name": "Close", "length": 0.5, "curves": [{"path": "Label", "property": "alpha",
      "keys": [{"time": 0, "value": 1}, {"time": 0.5, "value": 0}]}]},
    {"name": "Pulse", "length": 1, "loop": true},
    {"name": "Big", "length": 1}],
  "transitions": [
    {"from": "Show", "to": "Close", "conditions": [{"parameter": "Close", "mode": "if"}]},
    {"from": "any", "to": "Pulse", "conditions": [{"parameter": "Hint", "mode": "if"}]},
    {"from": "Pulse", "to": "Show", "conditions": [{"parameter": "Hint", "mode": "ifNot"}]},
    {"from": "Show", "to": "Big", "conditions": [{"parameter": "Level", "mode": "greater", "threshold": 5}]}]})";

TEST_F(AnimTest, TriggerFiresItsTransitionOnceAndIsConsumed) {
  Use(kToast);
  Run(1.0f);
  // Show ended at 0.5 s but stays current: its transitions wait for a parameter and have no exit
  // time.
  EXPECT_EQ(animator->GetCurrentStateName(), "Show");
  animator->SetTrigger("Close");
  scene.RunFrame(1.0f / 60);
  EXPECT_EQ(animator->GetCurrentStateName(), "Close");
  // GetBool reads a trigger too; taking the transition has reset it.
  EXPECT_FALSE(animator->GetBool("Close"));
  Run(1.0f);
  EXPECT_EQ(LabelAlpha(), 0.0f);
}

TEST_F(AnimTest, TriggerWaitsForAStateThatTestsIt) {
  Use(kToast);
  animator->SetBool("Hint", true);
  Run(0.1f);
  ASSERT_EQ(animator->GetCurrentStateName(), "Pulse");
  animator->SetTrigger("Close");
  // With Hint set, no transition that tests "Close" starts from Pulse, so the trigger stays set
  // however many frames pass.
  Run(0.5f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Pulse");
  EXPECT_TRUE(animator->GetBool("Close"));
  // Two of the six frames that follow do the work: the first goes from Pulse to Show, the next
  // from Show to Close.
  animator->SetBool("Hint", false);
  Run(0.1f);  // back to Show, whose transition takes the trigger left waiting
  EXPECT_EQ(animator->GetCurrentStateName(), "Close");
  EXPECT_FALSE(animator->GetBool("Close"));
}

TEST_F(AnimTest, BoolAndFloatConditionsSwitchStates) {
  Use(kToast);
  animator->SetBool("Hint", true);
  Run(0.1f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Pulse");
  Run(1.0f);  // an any-state transition does not restart the state it leads to
  // Hint holds in every one of these frames. Were Pulse entered anew each time, its time would
  // never get past the first frame.
  EXPECT_GT(animator->GetNormalizedTime(), 1.0f);
  animator->SetBool("Hint", false);
  // 6 is above the threshold of 5, but the test for it starts from Show, so the animator has to
  // get back there first.
  animator->SetFloat("Level", 6);
  scene.RunFrame(1.0f / 60);
  EXPECT_EQ(animator->GetCurrentStateName(), "Show");  // one transition per frame
  scene.RunFrame(1.0f / 60);
  EXPECT_EQ(animator->GetCurrentStateName(), "Big");
  EXPECT_EQ(animator->GetFloat("Level"), 6.0f);
}

TEST_F(AnimTest, ParametersOfAnotherNameOrTypeWarn) {
  Use(kToast);
  animator->SetBool("Missing", true);
  animator->SetFloat("Hint", 2.0f);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Animator on Panel: no parameter \"Missing\""));
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Animator on Panel: parameter \"Hint\" is of another type"));
  // The float 2 is not converted, which would have made the bool true; the parameter keeps its
  // value.
  EXPECT_FALSE(animator->GetBool("Hint"));
}

TEST_F(AnimTest, ExitTimeLeavesAFinishedState) {
  Use(R"({"default": "Move", "states": [
      {"name": "Move", "length": 0.5, "events": [{"time": 0, "function": "MoveStarted"}]},
      {"name": "Idle", "length": 1, "loop": true, "events": [{"time": 0, "function": "IdleStarted"}]}],
    "transitions": [{"from": "Move", "to": "Idle", "exitTime": 1}]})");
  // Exit time is in normalized time: 1 is the end of Move, at 0.5 s. So 0.4 s is still before it
  // and 0.6 s past it.
  Run(0.4f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Move");
  Run(0.2f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Idle");
  // An event at time 0 is raised when its state starts. Idle has run for only about 0.1 s, so its
  // loop has not come round to raise it again.
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"MoveStarted", "IdleStarted"}));
}

TEST_F(AnimTest, StateChangeRestoresWhatTheNewStateDoesNotAnimate) {
  Use(kToast);
  // These values have to be set before the first frame, as they are what the animator goes back to
  // when a state leaves a property alone.
  label->transform().SetLocalScale({3, 3, 3});
  labelRenderer->SetColor({1, 1, 1, 0.8f});
  Run(1.0f);
  EXPECT_EQ(label->transform().localScale(), Vector3(1, 1, 1));
  animator->SetTrigger("Close");
  Run(1.0f);
  EXPECT_EQ(LabelAlpha(), 0.0f);
  // Close animates only the alpha: the scale is back to its value before the animator ran.
  EXPECT_EQ(label->transform().localScale(), Vector3(3, 3, 3));
}

TEST_F(AnimTest, RebindRewindsToTheFirstFrame) {
  Use(kToast);
  animator->SetFloat("Level", 2);
  animator->SetTrigger("Close");
  Run(1.0f);
  ASSERT_EQ(LabelAlpha(), 0.0f);
  animator->Rebind();
  // No frame runs after Rebind: state, time, parameters and the first pose are all in place when
  // it returns.
  EXPECT_EQ(animator->GetCurrentStateName(), "Show");
  EXPECT_EQ(animator->GetNormalizedTime(), 0.0f);
  EXPECT_EQ(LabelAlpha(), 1.0f);  // what it was before the animator first ran
  // Show's first key, not the scale from before the animator ran.
  EXPECT_EQ(label->transform().localScale(), Vector3(0, 0, 0));
  // Back to the controller's default, not the 2 set above.
  EXPECT_EQ(animator->GetFloat("Level"), 1.0f);
}

TEST_F(AnimTest, RebindFindsNodesAddedSinceTheLastBind) {
  // The curves look for a child called "Label", and under this name there is none when the
  // animator binds.
  label->SetName("Later");
  Use(kRiseAndFade, "Anim/Later");
  Run(0.1f);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning,
                              "Animator on Panel: no node \"Label\" for state \"Rise\" of Anim/Later"));
  label->SetName("Label");
  animator->Rebind();
  Run(0.5f);
  // Half a second from the start of the clip: the 0.1 s played before Rebind does not count.
  EXPECT_NEAR(LabelAlpha(), 0.5f, 0.02f);
}

TEST_F(AnimTest, DisabledAnimatorDoesNothingAndRestartsWhenEnabled) {
  Use(kRiseAndFade);
  Run(0.5f);
  animator->SetEnabled(false);
  float alpha = LabelAlpha();
  Run(2.0f);
  EXPECT_EQ(LabelAlpha(), alpha);
  EXPECT_TRUE(recorder->events.empty());
  animator->SetEnabled(true);
  Run(0.25f);
  // A quarter second into a fresh start. Going on from the 0.5 s reached before would give 0.25.
  EXPECT_NEAR(LabelAlpha(), 0.75f, 0.02f);

  panel->SetActive(false);
  Run(2.0f);
  EXPECT_TRUE(recorder->events.empty());
  // Hiding the object also takes its animator off the scene's list, not just out of the current
  // step.
  EXPECT_EQ(AnimatorSystem::For(scene).count(), 0u);
}

TEST_F(AnimTest, UnscaledAnimatorRunsWhileTheGameIsPaused) {
  Use(kRiseAndFade);
  Time::SetTimeScale(0.0f);
  Run(0.5f);
  // Frames still run at time scale 0, but the animator gets no time and stays on its first key.
  EXPECT_EQ(LabelAlpha(), 1.0f);
  animator->SetUpdateMode(Animator::UpdateMode::UnscaledTime);
  Run(0.5f);
  // The paused half second is not made up after the switch; with it the fade would already be at
  // 0.
  EXPECT_NEAR(LabelAlpha(), 0.5f, 0.02f);
}

TEST_F(AnimTest, ActiveKeysShowAndHideWithoutBlending) {
  Use(R"({"states": [{"name": "Blink", "length": 1, "loop": true, "curves": [{"path": "Label",
      "property": "active", "interpolation": "linear",
      "keys": [{"time": 0, "value": true}, {"time": 0.5, "value": false}]}]}]})");
  // "linear" has no effect on a bool: a key holds until the next one. The checks fall at 0.25
  // (shown), 0.75 (hidden) and 1.25, which is 0.25 of the second loop (shown).
  Run(0.25f);
  EXPECT_TRUE(label->activeSelf());
  Run(0.5f);
  EXPECT_FALSE(label->activeSelf());
  Run(0.5f);
  EXPECT_TRUE(label->activeSelf());
}

TEST_F(AnimTest, HandlerThatHidesTheObjectStopsTheRestOfTheStep) {
  Use(R"({"states": [{"name": "Hit", "length": 1, "events": [
      {"time": 0.1, "function": "RecycleAttack"}, {"time": 0.1, "function": "After"}]}]})");
  // Both events lie at 0.1 s and so fall in the same frame. Delivery has to check the object again
  // after each handler, or "After" would reach a hidden panel.
  recorder->onEvent = [&](std::string_view name) {
    if (name == "RecycleAttack") panel->SetActive(false);
  };
  Run(0.5f);
  EXPECT_EQ(EventNames(), std::vector<std::string>{"RecycleAttack"});
}

TEST_F(AnimTest, HandlerThatPlaysAnotherStateIsNotUndone) {
  Use(R"({"default": "A", "states": [
      {"name": "A", "length": 1, "events": [{"time": 0.2, "function": "Switch"}, {"time": 0.2, "function": "Late"}]},
      {"name": "B", "length": 1, "loop": true}]})");
  recorder->onEvent = [&](std::string_view name) {
    if (name == "Switch") animator->Play("B", 0, 0.5f);
  };
  // The switch comes at about 0.2 s, which leaves roughly 0.05 s for B. Having started at 0.5, it
  // stands near 0.55, under the 0.6 checked below.
  Run(0.25f);
  EXPECT_EQ(animator->GetCurrentStateName(), "B");
  // "Late" was due in the same step but belongs to the state the handler left, so it is not
  // delivered.
  EXPECT_EQ(EventNames(), std::vector<std::string>{"Switch"});
  EXPECT_LT(animator->GetNormalizedTime(), 0.6f);
}

TEST_F(AnimTest, HandlerThatDestroysTheAnimatorIsSafe) {
  constexpr const char* kKill = R"({"states": [{"name": "A", "length": 1, "loop": true, "events": [
      {"time": 0.1, "function": "Kill"}, {"time": 0.1, "function": "After"}]}]})";
  // Kept outside the recorder, which is destroyed along with the panel in the second half.
  std::vector<std::string> heard;
  GameObject* other = scene.CreateGameObject("Other");

  // Removal at the end of the frame: this frame's events still go out, later ones never.
  Use(kKill);
  recorder->onEvent = [&](std::string_view name) {
    heard.emplace_back(name);
    if (name == "Kill") panel->DestroyComponent(animator);
  };
  // Long enough for the loop to come round to both events again, had the animator stayed.
  Run(2.0f);
  EXPECT_EQ(heard, (std::vector<std::string>{"Kill", "After"}));
  EXPECT_EQ(panel->GetComponent<Animator>(), nullptr);

  // Freed at once with its object: delivery stops before it touches either.
  heard.clear();
  // Use works through this pointer, which still refers to the removed component, so it is replaced
  // first.
  animator = panel->AddComponent<Animator>();
  Use(kKill);
  recorder->onEvent = [&](std::string_view name) {
    heard.emplace_back(name);
    if (name == "Kill") GameObject::DestroyImmediate(panel);
  };
  Run(0.5f);
  EXPECT_EQ(heard, std::vector<std::string>{"Kill"});
  EXPECT_EQ(scene.Find("Panel"), nullptr);
  EXPECT_EQ(AnimatorSystem::For(scene).count(), 0u);
  EXPECT_EQ(scene.Find("Other"), other);
}

TEST_F(AnimTest, DestroyedNodeIsNoLongerWritten) {
  Use(kRiseAndFade);
  Run(0.2f);
  // The animator is bound to this node in the middle of its fade. From here on the fixture's label
  // and labelRenderer dangle, so the test reads only the animator.
  GameObject::DestroyImmediate(label);
  Run(0.5f);
  // Binding again has to cope with the missing node as well.
  animator->Rebind();
  Run(0.5f);
  EXPECT_EQ(animator->GetCurrentStateName(), "Rise");
}

TEST_F(AnimTest, NodeWithoutAColourIsReportedOnce) {
  GameObject* bare = scene.CreateGameObject("Bare", &panel->transform());
  Use(R"({"states": [{"name": "Fade", "length": 1, "curves": [{"path": "Bare", "property": "alpha",
      "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}]}]})");
  Run(0.1f);
  // The second bind meets the same gap, and the count below shows that it adds no second line.
  animator->Rebind();
  int lines = 0;
  for (const LogEntry& e : Debug::Entries())
    if (e.text.find("nothing with a colour on \"Bare\"") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(bare->activeSelf());
}

}  // namespace
}  // namespace bw::engine
