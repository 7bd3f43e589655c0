/*
 * Runs scenes frame by frame and checks which trigger callbacks fire, how often and in what order.
 * Each logging component appends to one shared event list, so the callbacks of different objects
 * form a single sequence that a test compares whole. Contacts are found while a frame runs, but
 * some ways of leaving end them at once. Several tests also read the physics world's contact count
 * to see that no ended contact stays behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

using namespace bw::engine;

namespace {

// Shared by all logs in this file and not tied to a scene, so it has to be cleared before each
// test and between the cases of a loop.
std::vector<std::string> events;

// Logs every contact its object hears of as "object.Enter(other)".
class ContactLog : public Component {
 public:
  void OnTriggerEnter(Collider& other) override { Log("Enter", other); }
  void OnTriggerExit(Collider& other) override { Log("Exit", other); }

 private:
  void Log(const char* kind, Collider& other) {
    // Both names are copied into the string at once, so an entry stays readable after either
    // object is destroyed.
    events.push_back(gameObject().name() + "." + kind + "(" + other.gameObject().name() + ")");
  }
};

class TriggerTest : public testing::Test {
 protected:
  void SetUp() override { events.clear(); }

  // The default size of 2 gives a box that reaches 1 unit from its centre on each axis.
  GameObject* Box(const char* name, Vector3 position, bool trigger, Vector3 size = Vector3::one() * 2.0f) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetPosition(position);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    go->AddComponent<ContactLog>();
    return go;
  }
  GameObject* Ball(const char* name, Vector3 position) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(0.5f);
    go->AddComponent<ContactLog>();
    return go;
  }
  void Frame() { scene.RunFrame(1.0f / 60.0f); }

  Scene scene;
};

}  // namespace

TEST_F(TriggerTest, TwoCollidersPassingEnterAndExitOnceEachInOrder) {
  Box("gate", {0, 0, 0}, true);
  GameObject* a = Ball("a", {-4, 0, 0});
  GameObject* b = Ball("b", {-6, 0, 0});
  // a overlaps during steps 3 to 5 and b during steps 5 to 7, so at step 5 both are inside and the
  // gate must track two contacts. The balls stay 2 apart with radius 0.5, so they never touch each
  // other.
  for (int step = 0; step <= 12; ++step) {
    a->transform().SetPosition({-4.0f + step, 0, 0});
    b->transform().SetPosition({-6.0f + step, 0, 0});
    Frame();
  }
  // a overlaps the gate (half size 1, radius 0.5) at x = -1 .. 1, b two frames later.
  EXPECT_EQ(events,
            (std::vector<std::string>{"gate.Enter(a)", "a.Enter(gate)", "gate.Enter(b)", "b.Enter(gate)",
                                      "gate.Exit(a)", "a.Exit(gate)", "gate.Exit(b)", "b.Exit(gate)"}));
}

TEST_F(TriggerTest, ContactEndsWhenTheOtherColliderLeavesTheScene) {
  struct Case {
    const char* how;
    void (*leave)(GameObject&);
    // True where leaving itself must fire the exits, false where only the next frame can notice
    // it.
    bool exitBeforeNextFrame;
  };
  const Case cases[] = {
      {"parked far away",
       [](GameObject& go) {
         go.transform().SetPosition({0, 1000, 0});
       },
       false},
      {"deactivated", [](GameObject& go) { go.SetActive(false); }, true},
      {"destroyed", [](GameObject& go) { GameObject::DestroyImmediate(&go); }, true},
      {"collider disabled", [](GameObject& go) { go.GetComponent<Collider>()->SetEnabled(false); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    events.clear();
    // Each case gets its own scene, so nothing left over from the previous case can add events.
    Scene local;
    GameObject* gate = local.CreateGameObject("gate");
    gate->AddComponent<BoxCollider>()->SetIsTrigger(true);
    gate->AddComponent<ContactLog>();
    GameObject* product = local.CreateGameObject("product");
    product->AddComponent<SphereCollider>();
    product->AddComponent<ContactLog>();
    local.RunFrame(1.0f / 60.0f);
    // Both objects sit at the origin with default shapes and overlap from the first frame.
    ASSERT_EQ(events, (std::vector<std::string>{"gate.Enter(product)", "product.Enter(gate)"}));

    events.clear();
    c.leave(*product);
    // Two events mean that both sides have already heard the exit. Moving away only changes the
    // transform, so that case must still show none.
    EXPECT_EQ(events.size(), c.exitBeforeNextFrame ? 2u : 0u);
    // Several frames run so that a repeated exit would show up in the list.
    for (int i = 0; i < 3; ++i) local.RunFrame(1.0f / 60.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"gate.Exit(product)", "product.Exit(gate)"}));
    EXPECT_EQ(PhysicsWorld::Instance().contactCount(), 0);
  }
}

TEST_F(TriggerTest, AReactivatedObjectStillInsideEntersAgain) {
  Box("gate", {0, 0, 0}, true);
  GameObject* product = Ball("product", {0, 0, 0});
  Frame();
  product->SetActive(false);
  Frame();
  product->SetActive(true);
  Frame();
  // The extra frame shows that staying inside does not enter again.
  Frame();
  EXPECT_EQ(events,
            (std::vector<std::string>{"gate.Enter(product)", "product.Enter(gate)", "gate.Exit(product)",
                                      "product.Exit(gate)", "gate.Enter(product)", "product.Enter(gate)"}));
}

TEST_F(TriggerTest, OnlyPairsWithATriggerOnDifferentObjectsMakeContacts) {
  Box("wall", {0, 0, 0}, false);
  Ball("ball", {0.5f, 0, 0});  // solid against solid: nothing
  GameObject* pair = Box("pair", {10, 0, 0}, true);
  // The sphere sits inside the box of its own object, and two triggers would otherwise make a
  // contact.
  pair->AddComponent<SphereCollider>()->SetIsTrigger(true);  // same object: nothing
  Box("zone", {10.5f, 0, 0}, true);                          // trigger against trigger: one contact
  Frame();
  // The pair object has two colliders and each meets the zone's box, so the same two lines appear
  // twice: two contacts with two callbacks each.
  EXPECT_EQ(events, (std::vector<std::string>{"pair.Enter(zone)", "zone.Enter(pair)", "pair.Enter(zone)",
                                              "zone.Enter(pair)"}));
  EXPECT_EQ(PhysicsWorld::Instance().contactCount(), 2);
}

TEST_F(TriggerTest, ACallbackThatDestroysTheOtherObjectEndsTheContactSafely) {
  // The pool recycles a product from inside a floor's trigger callback.
  class Recycler : public Component {
   public:
    void OnTriggerEnter(Collider& other) override { GameObject::DestroyImmediate(&other.gameObject()); }
  };
  GameObject* gate = Box("gate", {0, 0, 0}, true);
  // Box has already added the log, and the expected list needs that log to hear the enter before
  // this component destroys the product.
  gate->AddComponent<Recycler>();
  Ball("product", {0, 0, 0});
  Frame();
  // A second frame runs after the destruction, so a contact still pointing at the product would
  // come up here.
  Frame();
  // The product was freed before it heard of the enter, so only the gate hears both.
  EXPECT_EQ(events, (std::vector<std::string>{"gate.Enter(product)", "gate.Exit(product)"}));
  EXPECT_EQ(PhysicsWorld::Instance().contactCount(), 0);
  EXPECT_EQ(scene.Find("product"), nullptr);
}

TEST_F(TriggerTest, ContactsFollowTheWorldPoseOfParentedColliders) {
  GameObject* gate = Box("gate", {0, 0, 0}, true, {1, 1, 1});
  GameObject* holder = scene.CreateGameObject("holder");
  holder->transform().SetPosition({5, 0, 0});
  GameObject* product = Ball("product", {0, 0, 0});
  // Passing false keeps the local position of zero, so the ball takes the holder's place.
  product->transform().SetParent(&holder->transform(), false);  // at (5, 0, 0)
  Frame();
  EXPECT_TRUE(events.empty());
  // Only the parent moves; the ball's own local position is unchanged. Its centre lands at x =
  // 0.5, 0.45 from the shrunken gate's face at 0.05, which is within its radius of 0.5.
  holder->transform().SetPosition({0.5f, 0, 0});
  gate->transform().SetLocalScale({0.1f, 0.1f, 0.1f});  // gate half size 0.05: still touches the ball
  Frame();
  EXPECT_EQ(events, (std::vector<std::string>{"gate.Enter(product)", "product.Enter(gate)"}));
}
