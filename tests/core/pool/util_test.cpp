/*
 * Exercises the Util helpers on small object trees built for each test: child lookup by path,
 * adding a component once, activation, index checks, save keys and single-axis transform setters.
 * Counter stands in as the component and records its enable and disable calls, which makes
 * needless activation changes visible.
 */
#include "core/util.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "support/engine_test.h"
#include "support/expect_near.h"

using namespace bw;
using engine::GameObject;
using engine::Vector3;

namespace {

struct Counter : engine::Component {
  int enables = 0, disables = 0;
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
};

using UtilTest = bw::test::EngineTest;

}  // namespace

TEST_F(UtilTest, GetChildControlFindsByPathOrGivesNullQuietly) {
  GameObject* window = GameObject::Create("Win");
  GameObject* root = GameObject::Create("Root", &window->transform());
  GameObject* btn = GameObject::Create("btnCollect", &root->transform());
  Counter* counter = btn->AddComponent<Counter>();
  // Clears what the set-up may have logged, so the empty log at the end speaks for the lookups
  // alone.
  engine::Debug::ClearEntries();

  EXPECT_EQ(Util::GetChildControl<Counter>(window, "Root/btnCollect"), counter);
  // Transform and GameObject are also accepted as the type; the result is then the child's own
  // transform or the child object itself.
  EXPECT_EQ(Util::GetChildControl<engine::Transform>(window, "Root/btnCollect"), &btn->transform());
  EXPECT_EQ(Util::GetChildControl<GameObject>(window, "Root"), root);
  // Here the child exists but has no Counter, whereas the next call fails on the path and the one
  // after on a null root. The three cases give the same null.
  EXPECT_EQ(Util::GetChildControl<Counter>(window, "Root"), nullptr);
  EXPECT_EQ(Util::GetChildControl<Counter>(window, "Root/btnMissing"), nullptr);
  EXPECT_EQ(Util::GetChildControl<Counter>(nullptr, "Root"), nullptr);
  EXPECT_TRUE(engine::Debug::Entries().empty());
}

TEST_F(UtilTest, AddMissingComponentAddsOnlyOnce) {
  GameObject* go = GameObject::Create("Go");
  Counter* added = Util::AddMissingComponent<Counter>(go);
  ASSERT_NE(added, nullptr);
  EXPECT_EQ(Util::AddMissingComponent<Counter>(go), added);
  // Called with a component, the helper works on the object that owns it, and so finds the Counter
  // already there.
  EXPECT_EQ(Util::AddMissingComponent<Counter>(static_cast<engine::Component*>(added)), added);
  EXPECT_EQ(go->components().size(), 1u);
}

TEST_F(UtilTest, SetExpandActiveTogglesOnlyOnChange) {
  GameObject* go = GameObject::Create("Go");
  Counter* c = go->AddComponent<Counter>();
  // Adding the Counter has already enabled it once, so this call must change nothing. The calls
  // then give one disable, nothing, and one enable: 2 enables and 1 disable.
  Util::SetExpandActive(go, true);
  Util::SetExpandActive(go, false);
  Util::SetExpandActive(go, false);
  Util::SetExpandActive(go, true);
  EXPECT_EQ(c->enables, 2);
  EXPECT_EQ(c->disables, 1);
  // A null object must be tolerated; the check is simply that the call returns.
  Util::SetExpandActive(nullptr, true);
}

TEST_F(UtilTest, ListContainIndexIsTheValidRange) {
  const std::vector<int> three{1, 2, 3};
  const std::vector<int> none;
  // Only the first entry spells out std::tuple, and the braced ones take their type from it. For a
  // list of 3, index 2 is the last valid one, and an empty list has no valid index, not even 0.
  for (auto [list, index, expected] : {std::tuple{&three, 0, true},
                                       {&three, 2, true},
                                       {&three, 3, false},
                                       {&three, -1, false},
                                       {&none, 0, false}})
    EXPECT_EQ(Util::ListContainIndex(*list, index), expected) << index;
}

TEST_F(UtilTest, SaveKeyJoinsWithAnUnderscore) {
  EXPECT_EQ(Util::SaveKey("FLOOR_LEVEL", 3), "FLOOR_LEVEL_3");
  EXPECT_EQ(Util::SaveKey("Boost", std::string_view("speed")), "Boost_speed");
}

TEST_F(UtilTest, SettersChangeOneValue) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetPosition({100, 0, 0});
  GameObject* go = GameObject::Create("Go", &parent->transform());
  go->transform().SetLocalPosition({1, 2, 3});
  go->transform().SetLocalEulerAngles({10, 20, 30});

  // The child starts at world x 101, which is the parent's 100 plus its local 1. Writing 5 as a
  // local value would leave it at 105, so the expected 5 shows that the setter works in world
  // space.
  Util::SetPosX(&go->transform(), 5);
  ExpectNear(go->transform().position(), {5, 2, 3});  // world coordinates
  Util::SetPosY(&go->transform(), 6);
  Util::SetPosZ(&go->transform(), 7);
  ExpectNear(go->transform().position(), {5, 6, 7});

  // Unlike the position setters, the rotation setters take the GameObject and work on local
  // angles, leaving the other two as they were.
  Util::SetRotY(go, 90);
  ExpectNear(go->transform().localEulerAngles(), {10, 90, 30});
  Util::SetRotX(go, 0);
  Util::SetRotZ(go, 0);
  ExpectNear(go->transform().localEulerAngles(), {0, 90, 0});

  Util::SetScale(&go->transform(), 2.5f);
  EXPECT_EQ(go->transform().localScale(), Vector3(2.5f, 2.5f, 2.5f));
}
