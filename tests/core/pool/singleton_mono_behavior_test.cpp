/*
 * Checks how a SingletonMonoBehavior type comes by its one instance: Instance() builds an object
 * when the scene has none, takes a component already placed there, and a second component gives
 * way to the first. Beacon counts its AwakeSingleton calls, which shows whether a component was
 * accepted. Tests that destroy something run a frame before they look at the scene again.
 */
#include "core/singleton_mono_behavior.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "support/engine_test.h"

using namespace bw;
using engine::Debug;
using engine::GameObject;
using engine::Scene;

namespace bw::test {

class Beacon : public SingletonMonoBehavior<Beacon> {
 public:
  int wakes = 0;

 protected:
  void AwakeSingleton() override { ++wakes; }
};

}  // namespace bw::test

using bw::test::Beacon;

// Each test starts with no Beacon in the scene.
using SingletonMonoBehaviorTest = bw::test::EngineTest;

TEST_F(SingletonMonoBehaviorTest, TypeNameIsTheSimpleName) { EXPECT_EQ(Beacon::TypeName(), "Beacon"); }

TEST_F(SingletonMonoBehaviorTest, InstanceCreatesAnObjectNamedAfterTheType) {
  Beacon& beacon = Beacon::Instance();
  EXPECT_EQ(beacon.gameObject().name(), "Beacon");
  EXPECT_EQ(Scene::Current().Find("Beacon"), &beacon.gameObject());
  EXPECT_EQ(&Beacon::Instance(), &beacon);
  EXPECT_EQ(beacon.wakes, 1);
}

TEST_F(SingletonMonoBehaviorTest, InstanceFindsOneAlreadyInTheScene) {
  GameObject* launch = GameObject::Create("Launch");
  // The component joins an inactive object, and Instance() must still find it instead of building
  // a "Beacon" object. The count of 1 after activation shows that lookup and activation together
  // wake it once.
  launch->SetActive(false);
  Beacon* placed = launch->AddComponent<Beacon>();
  EXPECT_EQ(&Beacon::Instance(), placed);
  EXPECT_EQ(Scene::Current().Find("Beacon"), nullptr);
  launch->SetActive(true);
  EXPECT_EQ(placed->wakes, 1);
  EXPECT_FALSE(Debug::Contains("has instance destory"));
}

TEST_F(SingletonMonoBehaviorTest, SecondInstanceDestroysItselfAndItsObject) {
  Beacon& first = Beacon::Instance();
  Debug::ClearEntries();
  GameObject* other = GameObject::Create("Other");
  Beacon* second = other->AddComponent<Beacon>();
  // The duplicate is turned away before its AwakeSingleton runs, so its count stays at 0.
  EXPECT_EQ(second->wakes, 0);
  EXPECT_TRUE(Debug::Contains(engine::LogLevel::Warning, "has instance destory Beacon"));
  Scene::Current().RunFrame(1.0f / 60);
  EXPECT_EQ(Scene::Current().Find("Other"), nullptr);
  EXPECT_EQ(&Beacon::Instance(), &first);
}

TEST_F(SingletonMonoBehaviorTest, DestroyedInstanceIsReplacedByANewOne) {
  GameObject* old = &Beacon::Instance().gameObject();
  // With the old object renamed, the name "Beacon" below can only belong to a newly made one.
  old->SetName("Old");
  GameObject::Destroy(old);
  Scene::Current().RunFrame(1.0f / 60);
  Beacon& fresh = Beacon::Instance();
  EXPECT_EQ(fresh.gameObject().name(), "Beacon");
  EXPECT_EQ(fresh.wakes, 1);
}
