/*
 * Checks how the object pool builds, parks and hands out scene objects. Get returns a parked
 * instance if there is one and otherwise builds a new one from a template; Recycle parks an
 * instance, and Clear forgets both. Templates are kept under the plain name, such as Box, and
 * parked instances under the instance name, Box(Clone). The pool is a process-wide singleton, so
 * the fixture calls Init before each test and Clear after it.
 */
#include "core/object_pool.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "support/engine_test.h"
#include "support/log_oracle.h"

using namespace bw;
using engine::Debug;
using engine::GameObject;
using engine::LogLevel;
using engine::Vector3;

namespace {

class ObjectPoolTest : public bw::test::EngineTest {
 protected:
  void SetUp() override {
    root.Write("Prefab/Props/Box.json", R"({"name": "Box", "children": [{"name": "Lid"}]})");
    pool.Init();
    Debug::ClearEntries();
  }
  void TearDown() override {
    // The singleton outlives the test, so its templates and parked instances are dropped before
    // the base fixture finishes.
    pool.Clear();
    EngineTest::TearDown();
  }

  // Uses find because indexing the map would insert an empty queue and change the poolDic size
  // that a test checks. The key needs the "(Clone)" suffix.
  std::size_t Parked(const std::string& key) {
    auto it = pool.poolDic.find(key);
    return it == pool.poolDic.end() ? 0 : it->second.size();
  }

  bw::test::TempResourceRoot root;
  ObjectPool& pool = ObjectPool::Instance();
  GameObject* shelf = GameObject::Create("Shelf");
};

}  // namespace

TEST_F(ObjectPoolTest, InitCreatesThePoolNode) {
  ASSERT_NE(pool.PoolTrans(), nullptr);
  EXPECT_EQ(pool.PoolTrans()->gameObject().name(), "Pool");
  EXPECT_EQ(pool.GetTrans(), pool.PoolTrans());
  EXPECT_EQ(engine::Scene::Current().Find("Pool"), &pool.PoolTrans()->gameObject());
}

TEST_F(ObjectPoolTest, NewInstanceIsNamedCloneAndActiveUnderItsParent) {
  GameObject* box = pool.Get("Props", "Box", &shelf->transform(), false);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->name(), "Box(Clone)");
  EXPECT_EQ(box->transform().parent(), &shelf->transform());
  EXPECT_TRUE(box->activeInHierarchy());
  EXPECT_NE(box->transform().Find("Lid"), nullptr);
  // The template is stored without its folder and without the suffix, which is what lets later
  // calls ask for Box alone.
  EXPECT_EQ(pool.GODic.count("Box"), 1u);

  // Without a parent argument the instance is placed under the pool node.
  GameObject* pooled = pool.Get("Props", "Box", false);
  EXPECT_EQ(pooled->transform().parent(), pool.PoolTrans());
}

TEST_F(ObjectPoolTest, RecycledInstanceIsHandedOutAgainItself) {
  GameObject* box = pool.Get("Props", "Box", &shelf->transform(), false);
  box->transform().SetPosition({3, 4, 5});
  pool.Recycle(box, false, true);
  EXPECT_EQ(box->transform().parent(), pool.PoolTrans());
  EXPECT_EQ(Parked("Box(Clone)"), 1u);

  GameObject* belt = GameObject::Create("Belt");
  belt->transform().SetPosition({10, 0, 0});
  // The world position survives both changes of parent. Under a belt at (10, 0, 0), an object that
  // stays at (3, 4, 5) has the local position (-7, 4, 5).
  GameObject* again = pool.Get("Box", &belt->transform(), false);
  EXPECT_EQ(again, box);
  EXPECT_EQ(again->name(), "Box(Clone)");
  EXPECT_EQ(again->transform().parent(), &belt->transform());
  EXPECT_TRUE(again->activeSelf());
  EXPECT_EQ(again->transform().position(), Vector3(3, 4, 5));  // world position kept
  EXPECT_EQ(Parked("Box(Clone)"), 0u);
}

TEST_F(ObjectPoolTest, ParkedInstancesComeBackFirstInFirstOut) {
  GameObject* a = pool.Get("Props", "Box", false);
  GameObject* b = pool.Get("Props", "Box", false);
  pool.Recycle(a, false, true);
  pool.Recycle(b, false, true);
  EXPECT_EQ(pool.Get("Box", false), a);
  EXPECT_EQ(pool.Get("Box", false), b);
  // Both parked instances are out again, so the queue is empty and a new one has to be built.
  GameObject* c = pool.Get("Box", false);
  EXPECT_NE(c, a);
  EXPECT_NE(c, b);
}

TEST_F(ObjectPoolTest, ChangePosParksActiveFarAwayElseInactiveInPlace) {
  struct Case {
    bool changePos;
    bool isResetParent;
    bool active;
    Vector3 position;
  };
  // The two flags are independent. changePos decides between staying active at (0, 1000, 0) and
  // being switched off in place; isResetParent decides only whether the instance moves under the
  // pool node.
  const Case cases[] = {
      {true, true, true, {0, 1000, 0}},
      {true, false, true, {0, 1000, 0}},
      {false, true, false, {3, 4, 5}},
      {false, false, false, {3, 4, 5}},
  };
  for (const Case& c : cases) {
    GameObject* box = pool.Get("Props", "Box", &shelf->transform(), false);
    box->transform().SetPosition({3, 4, 5});
    EXPECT_EQ(pool.Recycle(box, c.changePos, c.isResetParent), box);
    EXPECT_EQ(box->activeSelf(), c.active) << c.changePos;
    EXPECT_EQ(box->transform().position(), c.position) << c.changePos;
    EXPECT_EQ(box->transform().parent(), c.isResetParent ? pool.PoolTrans() : &shelf->transform());
    // With one instance parked, this takes out the box itself, so the next case starts from an
    // empty queue and a new instance.
    pool.Get("Box", false);  // take it out again for the next case
  }
}

TEST_F(ObjectPoolTest, ResetPosZeroesTheLocalPose) {
  GameObject* box = pool.Get("Props", "Box", false);
  box->transform().SetLocalEulerAngles({0, 45, 0});
  // Recycling with changePos moves the box to height 1000, so position and rotation both differ
  // from zero before the reset.
  pool.Recycle(box, true, true);
  GameObject* again = pool.Get("Box", &shelf->transform(), true);
  EXPECT_EQ(again->transform().localPosition(), Vector3::zero());
  EXPECT_EQ(again->transform().localRotation(), engine::Quaternion::identity());
}

TEST_F(ObjectPoolTest, TemplateAskedWithAPathIsLaterFoundByNameAlone) {
  ASSERT_NE(pool.Get("Props", "Box", false), nullptr);
  // By name alone the path would be Prefab/Box, where no file exists. The call works because the
  // first Get kept the template.
  GameObject* byName = pool.Get("Box", &shelf->transform(), false);
  ASSERT_NE(byName, nullptr);
  EXPECT_EQ(byName->name(), "Box(Clone)");
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(ObjectPoolTest, MissingTemplateIsLoggedAndLeavesThePoolAlone) {
  GameObject* box = pool.Get("Props", "Box", false);
  pool.Recycle(box, false, true);
  std::size_t objects = engine::Scene::Current().objectCount();

  // A failed Get must leave no trace: no new scene object, no template entry, and no empty queue
  // for the missing name.
  EXPECT_EQ(pool.Get("Props", "Nope", &shelf->transform(), false), nullptr);
  EXPECT_EQ(pool.Get("Gone", false), nullptr);
  test::ExpectError("Failed Load_UIPrefab from Prefab/Props/Nope");
  test::ExpectError("Failed Load_UIPrefab from Prefab/Gone");
  EXPECT_EQ(pool.GODic.size(), 1u);
  EXPECT_EQ(pool.poolDic.size(), 1u);
  EXPECT_EQ(Parked("Box(Clone)"), 1u);
  EXPECT_EQ(engine::Scene::Current().objectCount(), objects);
}

TEST_F(ObjectPoolTest, RecyclingTwiceParksOnce) {
  GameObject* box = pool.Get("Props", "Box", false);
  pool.Recycle(box, false, true);
  // The second call asks for a different way of parking but must not add a second entry, or two
  // callers could be handed the same object.
  pool.Recycle(box, true, true);
  EXPECT_EQ(Parked("Box(Clone)"), 1u);
  EXPECT_EQ(pool.Get("Box", false), box);
  EXPECT_NE(pool.Get("Box", false), box);
}

TEST_F(ObjectPoolTest, ParkedInstanceDestroyedWithItsParentIsNotHandedOut) {
  GameObject* box = pool.Get("Props", "Box", &shelf->transform(), false);
  // Leaving the parent unchanged keeps the box under the shelf, so destroying the shelf takes the
  // parked box with it.
  pool.Recycle(box, false, false);
  GameObject::Destroy(shelf);
  // Runs a frame after the destroy request before looking at the queue, which must no longer count
  // the box.
  engine::Scene::Current().RunFrame(1.0f / 60);
  EXPECT_EQ(Parked("Box(Clone)"), 0u);
  GameObject* fresh = pool.Get("Box", false);
  ASSERT_NE(fresh, nullptr);
  EXPECT_FALSE(fresh->destroyed());
  EXPECT_EQ(fresh->transform().parent(), pool.PoolTrans());
}

TEST_F(ObjectPoolTest, ClearForgetsTemplatesAndParkedInstancesWithoutDestroying) {
  GameObject* box = pool.Get("Props", "Box", false);
  pool.Recycle(box, false, true);
  pool.Clear();
  EXPECT_TRUE(pool.poolDic.empty());
  EXPECT_TRUE(pool.GODic.empty());
  EXPECT_TRUE(pool.allPoolDic.empty());
  EXPECT_FALSE(box->destroyed());

  // The folder is needed again, because Clear dropped the template along with the parked
  // instances.
  GameObject* fresh = pool.Get("Props", "Box", false);
  EXPECT_NE(fresh, box);
  pool.Recycle(box, false, true);  // still poolable after the clear
  EXPECT_EQ(pool.Get("Box", false), box);
}
