/*
 * Checks how a controller is parsed from JSON and how an object template hands one to an Animator.
 * The first test gives Parse a text in which many entries are broken, each in its own way, then
 * looks at what is left in the layer and at the warnings, because neither alone shows that the
 * right entry went. The second writes a controller into a temporary resource root, registers the
 * component types, and only then parses and instantiates a template that names the controller by
 * path.
 */
#include "engine/anim/animator_controller.h"

#include <gtest/gtest.h>

#include "anim_fixture.h"
#include "engine/anim/anim_components.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/template/object_template.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

using test::AnimTest;

TEST_F(AnimTest, BrokenEntriesAreDroppedWithAWarningAndTheRestKept) {
  auto c = AnimatorController::Parse(R"({
    "parameters": [{"name": "Open", "type": "bool"}, {"name": "Speed", "type": "vector"}],
    "default": "Nowhere",
    "states": [
      {"name": "Idle", "length": 1, "events": [{"time": 3, "function": "Late"}, {"function": "NoTime"}],
       "curves": [{"path": "Label", "property": "glow", "keys": []},
                  {"path": "Label", "property": "scale",
                   "keys": [{"time": 0, "value": [1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]}]},
      {"length": 2},
      {"name": "Open", "length": 0.5}],
    "transitions": [
      {"from": "Idle", "to": "Open", "conditions": [{"parameter": "Open", "mode": "if"}]},
      {"from": "Idle", "to": "Closed"},
      {"from": "Idle", "to": "Open", "conditions": [{"parameter": "Open", "mode": "greater"}]}]})",
                                     "Anim/Broken");
  ASSERT_TRUE(c);
  // "Speed" goes because "vector" is not a parameter type, which leaves "Open".
  ASSERT_EQ(c->parameters().size(), 1u);
  // The text has no list of layers: its top-level states make up a single one, which the warnings
  // below call "Base Layer".
  ASSERT_EQ(c->layers().size(), 1u);
  const AnimatorLayer& layer = c->layers()[0];
  ASSERT_EQ(layer.states.size(), 2u);
  // "Nowhere" names no state, so the first state in the list becomes the default.
  EXPECT_EQ(layer.defaultState, 0);
  const AnimationClip& idle = layer.states[0].clip;
  ASSERT_EQ(idle.curves.size(), 1u);
  // A scale key needs three numbers. The one at time 0 has two and is dropped, while its curve
  // lives on with the key at 0.5.
  EXPECT_EQ(idle.curves[0].keys.size(), 1u);
  ASSERT_EQ(idle.events.size(), 1u);
  EXPECT_EQ(idle.events[0].time, 1.0f);  // moved to the clip's end
  // "Closed" is no state, and "greater" does not suit a bool. The bad condition takes its whole
  // transition with it.
  EXPECT_EQ(layer.transitions.size(), 1u);
  for (const char* line :
       {"Animator controller Anim/Broken: a parameter without a name or a known type, dropped",
        "Animator controller Anim/Broken: layer \"Base Layer\" has an unknown default state",
        "Animator controller Anim/Broken: state \"Idle\" has a curve without a known property or keys, "
        "dropped",
        "Animator controller Anim/Broken: state \"Idle\" has a bad key on \"Label\", dropped",
        "Animator controller Anim/Broken: state \"Idle\" has an event without a function name or time, "
        "dropped",
        "Animator controller Anim/Broken: state \"Idle\" has event \"Late\" after its end, moved to the end",
        "Animator controller Anim/Broken: a state without a name, dropped",
        "Animator controller Anim/Broken: a transition to an unknown state, dropped",
        "Animator controller Anim/Broken: the transition to \"Open\" has a bad condition, dropped"})
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, line)) << line;

  // An array is well-formed JSON, but not a controller: here Parse returns null and logs an error,
  // where a broken entry costs only a warning.
  EXPECT_FALSE(AnimatorController::Parse("[1, 2]", "Anim/List"));
  bw::test::ExpectError("Animator controller Anim/List: bad JSON");
}

TEST_F(AnimTest, TemplatesLoadTheControllerByResourcePath) {
  test::TempResourceRoot root;
  root.Write("Anim/Toast.json", R"({"parameters": [{"name": "Close", "type": "trigger"}],
      "states": [{"name": "Show", "length": 1, "loop": true}, {"name": "Close", "length": 1}],
      "transitions": [{"from": "Show", "to": "Close", "conditions": [{"parameter": "Close", "mode": "if"}]}]})");
  RegisterAnimComponents();
  auto t = ObjectTemplate::Parse(R"json({"name": "Toast", "children": [
      {"name": "Good", "components": [{"type": "Animator", "controller": "Anim/Toast", "speed": 2,
                                       "updateMode": "UnscaledTime"}]},
      {"name": "Bad", "components": [{"type": "Animator", "controller": "Anim/Nope", "updateMode": "Fixed"}]}]})json",
                                 "Prefab/Test/Toast");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  auto* good = go->transform().Find("Good")->gameObject().GetComponent<Animator>();
  ASSERT_NE(good, nullptr);
  ASSERT_TRUE(good->controller());
  EXPECT_EQ(good->controller()->name(), "Anim/Toast");
  EXPECT_EQ(good->speed(), 2.0f);
  EXPECT_EQ(good->updateMode(), Animator::UpdateMode::UnscaledTime);
  // Already true before any frame has run; with no "default" given, the first state is taken.
  EXPECT_EQ(good->GetCurrentStateName(), "Show");
  good->SetTrigger("Close");
  // The frame runs on the scene the instance reports, as Instantiate was not given the fixture's.
  go->scene().RunFrame(1.0f / 60);
  EXPECT_EQ(good->GetCurrentStateName(), "Close");

  // A controller that cannot be found does not cost the object its Animator: the component is
  // there, only without a controller.
  auto* bad = go->transform().Find("Bad")->gameObject().GetComponent<Animator>();
  ASSERT_NE(bad, nullptr);
  EXPECT_FALSE(bad->controller());
  bw::test::ExpectError("Prefab/Test/Toast: Animator controller \"Anim/Nope\" not found");
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning,
                              "Prefab/Test/Toast: Animator updateMode \"Fixed\" unknown, Normal used"));
  GameObject::DestroyImmediate(go);
}

}  // namespace
}  // namespace bw::engine
