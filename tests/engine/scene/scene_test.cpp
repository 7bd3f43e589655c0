/*
 * Checks the order in which a scene calls its components and frame systems, and what creating,
 * activating, reparenting and destroying objects does to that order. Recorder and PhaseRecorder
 * append a line to the shared list calls whenever they are called, and tests compare the list with
 * the expected sequence. Several tests clear it halfway, so that the calls from setting up do not
 * count. Finding objects by path, keeping poses under a new parent and scaling time are checked on
 * values instead.
 */
#include "engine/scene/scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/time.h"
#include "support/expect_near.h"

using namespace bw::engine;

namespace {

// Shared by the components, the systems and the tests; one list for them all is what makes their
// relative order visible.
std::vector<std::string> calls;

class Recorder : public Component {
 public:
  explicit Recorder(std::string id) : id_(std::move(id)) {}
  void Awake() override { calls.push_back(id_ + ".Awake"); }
  void OnEnable() override { calls.push_back(id_ + ".OnEnable"); }
  void Start() override { calls.push_back(id_ + ".Start"); }
  void Update() override { calls.push_back(id_ + ".Update"); }
  void LateUpdate() override { calls.push_back(id_ + ".LateUpdate"); }
  void OnDisable() override { calls.push_back(id_ + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(id_ + ".OnDestroy"); }

 private:
  std::string id_;
};

class PhaseRecorder : public FrameSystem {
 public:
  explicit PhaseRecorder(std::string id) : id_(std::move(id)) {}
  void Step() override { calls.push_back(id_); }

 private:
  std::string id_;
};

class SceneTest : public testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  // Tests of the current scene leave it empty for the next one.
  void TearDown() override { Scene::Current().Clear(); }
  Scene scene;
};

// Leaves a new object behind as it goes, as a handler that asks for a singleton does.
class Respawner : public Component {
 public:
  void OnDestroy() override {
    calls.push_back("respawn");
    gameObject().scene().CreateGameObject("late")->AddComponent<Recorder>("late");
  }
};

}  // namespace

TEST_F(SceneTest, FrameRunsStartUpdateSystemsLateUpdateInOrder) {
  GameObject* go = scene.CreateGameObject("a");
  go->AddComponent<Recorder>("a");
  // The scene gets the addresses of these locals, so no frame may run after they go out of scope.
  PhaseRecorder routines("routines"), tweens("tweens"), early("early");
  // Added in a different order from the one they run in, so the result must come from the phase.
  scene.AddSystem(FramePhase::Tweens, &tweens);
  scene.AddSystem(FramePhase::Routines, &routines);
  scene.AddSystem(FramePhase::EarlyUpdate, &early);
  scene.RunFrame(1.0f / 60);
  scene.RunFrame(1.0f / 60);
  // Awake and OnEnable come from AddComponent, before a frame runs. Start waits for the first
  // frame, after the early system, and is absent from the second.
  std::vector<std::string> expected = {"a.Awake",  "a.OnEnable", "early",        "a.Start", "a.Update",
                                       "routines", "tweens",     "a.LateUpdate", "early",   "a.Update",
                                       "routines", "tweens",     "a.LateUpdate"};
  EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, InactiveObjectDefersAwakeAndStartUntilActivated) {
  GameObject* parent = scene.CreateGameObject("p");
  parent->SetActive(false);
  // Active itself, but its parent is not, and that alone holds back every call.
  GameObject* child = scene.CreateGameObject("c", &parent->transform());
  child->AddComponent<Recorder>("c");
  scene.RunFrame(0.1f);
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(child->activeInHierarchy());
  parent->SetActive(true);
  scene.RunFrame(0.1f);
  std::vector<std::string> expected = {"c.Awake", "c.OnEnable", "c.Start", "c.Update", "c.LateUpdate"};
  EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, ActivationPropagatesEnableAndDisable) {
  GameObject* parent = scene.CreateGameObject("p");
  GameObject* child = scene.CreateGameObject("c", &parent->transform());
  auto* rec = child->AddComponent<Recorder>("c");
  // Drops the Awake and OnEnable that adding the component caused.
  calls.clear();
  parent->SetActive(false);
  child->SetActive(false);  // already inactive in the hierarchy: no second OnDisable
  parent->SetActive(true);  // child still inactive itself
  child->SetActive(true);
  rec->SetEnabled(false);
  rec->SetEnabled(false);
  // Six switches, three calls: the parent going off, the child coming back on under an active
  // parent, and the component being disabled. The others do not change whether the component is
  // effectively enabled.
  std::vector<std::string> expected = {"c.OnDisable", "c.OnEnable", "c.OnDisable"};
  EXPECT_EQ(calls, expected);
}

TEST_F(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndCoversChildren) {
  GameObject* parent = scene.CreateGameObject("p");
  GameObject* child = scene.CreateGameObject("c", &parent->transform());
  parent->AddComponent<Recorder>("p");
  child->AddComponent<Recorder>("c");
  // Gets Start out of the way, so the next frame shows updates and destruction alone.
  scene.RunFrame(0.1f);
  calls.clear();
  scene.Destroy(parent);
  scene.Destroy(child);  // queued twice through its parent: freed once
  // Destroy has just queued the objects, so both still exist and take part in the coming frame.
  EXPECT_EQ(scene.objectCount(), 2u);
  scene.RunFrame(0.1f);
  EXPECT_EQ(scene.objectCount(), 0u);
  // Both objects get their full update first. Then OnDisable reaches the whole tree before the
  // first OnDestroy, so a component being disabled still finds the others undestroyed.
  std::vector<std::string> expected = {"p.Update",    "c.Update",    "p.LateUpdate", "c.LateUpdate",
                                       "p.OnDisable", "c.OnDisable", "p.OnDestroy",  "c.OnDestroy"};
  EXPECT_EQ(calls, expected);
  EXPECT_TRUE(scene.roots().empty());
}

TEST_F(SceneTest, ClearDestroysEveryObjectAtOnceAndKeepsTheSystems) {
  GameObject* parent = scene.CreateGameObject("p");
  scene.CreateGameObject("c", &parent->transform())->AddComponent<Recorder>("c");
  scene.CreateGameObject("q")->AddComponent<Respawner>();
  PhaseRecorder early("early");
  scene.AddSystem(FramePhase::EarlyUpdate, &early);
  scene.RunFrame(0.1f);
  calls.clear();
  // The last root goes first: q, then the "late" object its handler has just made, then p with its
  // child. Clear has to go on until no root is left, not walk a list taken at the start.
  scene.Clear();
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_TRUE(scene.roots().empty());
  // The object made while clearing went too.
  std::vector<std::string> expected = {"respawn",        "late.Awake",  "late.OnEnable", "late.OnDisable",
                                       "late.OnDestroy", "c.OnDisable", "c.OnDestroy"};
  EXPECT_EQ(calls, expected);
  calls.clear();
  // No object is left, so the one entry proves that the system is still registered.
  scene.RunFrame(0.1f);
  EXPECT_EQ(calls, std::vector<std::string>{"early"});
}

// Removes its own object in the middle of the update pass, while the scene is still going through
// the components.
class SelfDestroyer : public Component {
 public:
  void Update() override { GameObject::DestroyImmediate(&gameObject()); }
};

TEST_F(SceneTest, ImmediateDestroyDuringUpdateSkipsTheDeadComponents) {
  Scene& current = Scene::Current();
  GameObject* a = current.CreateGameObject("a");
  a->AddComponent<SelfDestroyer>();
  // Comes after SelfDestroyer on the same object, so its turn arrives when the object is already
  // gone.
  a->AddComponent<Recorder>("a");
  current.CreateGameObject("b")->AddComponent<Recorder>("b");
  current.RunFrame(0.1f);
  current.RunFrame(0.1f);
  EXPECT_EQ(current.objectCount(), 1u);
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "a.Update"), 0);
  // One update in each of the two frames: the removal made the pass neither skip b nor visit it
  // twice.
  EXPECT_EQ(std::count(calls.begin(), calls.end(), "b.Update"), 2);
}

TEST_F(SceneTest, FindByPathAndSiblingOrder) {
  GameObject* root = scene.CreateGameObject("Root");
  GameObject* bg = scene.CreateGameObject("BG", &root->transform());
  GameObject* btn = scene.CreateGameObject("btn", &bg->transform());
  GameObject* other = scene.CreateGameObject("other", &root->transform());
  // A path searched from a transform starts at its children, while one searched from the scene
  // starts with the root's own name.
  EXPECT_EQ(root->transform().Find("BG/btn"), &btn->transform());
  EXPECT_EQ(root->transform().Find("BG/none"), nullptr);
  EXPECT_EQ(scene.FindByPath("Root/BG/btn"), btn);
  EXPECT_EQ(scene.Find("btn"), btn);
  EXPECT_EQ(btn->transform().Path(), "Root/BG/btn");
  EXPECT_EQ(other->transform().GetSiblingIndex(), 1);
  // Moving other to the front pushes BG from index 0 to 1.
  other->transform().SetAsFirstSibling();
  EXPECT_EQ(root->transform().GetChild(0), &other->transform());
  EXPECT_EQ(bg->transform().GetSiblingIndex(), 1);
}

TEST_F(SceneTest, SetParentKeepsWorldPoseOrLocalValues) {
  GameObject* parent = scene.CreateGameObject("p");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalEulerAngles({0, 90, 0});
  parent->transform().SetLocalScale({2, 2, 2});
  GameObject* a = scene.CreateGameObject("a");
  a->transform().SetPosition({10, 0, 2});
  a->transform().SetParent(&parent->transform(), true);
  ExpectNear(a->transform().position(), {10, 0, 2});
  // The world offset from the parent is (0, 0, 2). Undoing the turn of 90 degrees gives (-2, 0,
  // 0), and dividing by the scale of 2 gives (-1, 0, 0).
  ExpectNear(a->transform().localPosition(), {-1, 0, 0});
  ExpectNear(a->transform().lossyScale(), {1, 1, 1});

  GameObject* b = scene.CreateGameObject("b");
  b->transform().SetLocalPosition({0, 0, 1});
  b->transform().SetParent(&parent->transform(), false);
  // The local values stay and the pose moves: (0, 0, 1) scaled is (0, 0, 2), turned it is (2, 0,
  // 0), and the parent's position makes it (12, 0, 0).
  ExpectNear(b->transform().position(), {12, 0, 0});
  ExpectNear(parent->transform().InverseTransformPoint(b->transform().position()), {0, 0, 1});

  parent->transform().SetParent(&b->transform());  // would make a cycle: refused
  EXPECT_EQ(parent->transform().parent(), nullptr);
}

TEST_F(SceneTest, TimeScaleAffectsOnlyScaledTime) {
  Time::SetTimeScale(0.0f);
  scene.RunFrame(0.5f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  EXPECT_EQ(Time::unscaledDeltaTime(), 0.5f);
  // The scale is static, so leaving it at 0 would freeze scaled time for the tests that follow.
  Time::SetTimeScale(1.0f);
}
