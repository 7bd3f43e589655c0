// One frame of a busy factory-sized scene: 2,000 objects in a three-level
// hierarchy, 200 animators, 100 spline movers carrying colliders past 50
// trigger volumes.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/log/debug.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline_mover.h"
#include "engine/spline/spline_path.h"

using namespace bw::engine;

namespace {

// The leaves of one floor lie next to each other in grandChildren, since the loops below add them
// depth first: floor n holds leaves n*10 to n*10+9.
constexpr int kRoots = 20, kChildren = 9, kGrandChildren = 10;  // 20 + 180 + 1,800 objects
constexpr int kAnimators = 200, kMovers = 100, kTriggers = 50;

// A one-second pulse with one event, like the floors' machine clips.
std::shared_ptr<const AnimatorController> PulseController() {
  // The scale grows from 1 to 1.2 at half a second and is back at 1 when the clip ends, so the
  // loop closes without a jump.
  AnimationCurve scale;
  scale.property = AnimProperty::Scale;
  scale.keys = {{0.0f, {1, 1, 1, 0}}, {0.5f, {1.2f, 1.2f, 1.2f, 0}}, {1.0f, {1, 1, 1, 0}}};
  AnimatorState state;
  state.name = "Work";
  state.clip.length = 1.0f;
  state.clip.loop = true;
  state.clip.curves = {scale};
  state.clip.events = {{0.5f, "ProcessActionEvent"}};
  AnimatorLayer layer;
  layer.name = "Base";
  layer.states = {state};
  return AnimatorController::Create("Pulse", {}, {layer});
}

void BM_SceneFrame(benchmark::State& state) {
  Debug::SetEchoToStderr(false);
  auto scene = std::make_unique<Scene>();
  std::vector<Transform*> grandChildren, children;
  for (int r = 0; r < kRoots; ++r) {
    GameObject* root = scene->CreateGameObject("Factory_" + std::to_string(r));
    root->transform().SetPosition({static_cast<float>(r) * 3.0f, 0, 0});
    for (int c = 0; c < kChildren; ++c) {
      GameObject* child = scene->CreateGameObject("Floor_" + std::to_string(c), &root->transform());
      child->transform().SetLocalPosition({0, 0, static_cast<float>(c) * 10.0f});
      child->transform().SetLocalEulerAngles({0, static_cast<float>(c) * 10.0f, 0});
      children.push_back(&child->transform());
      for (int g = 0; g < kGrandChildren; ++g) {
        GameObject* leaf = scene->CreateGameObject("Item_" + std::to_string(g), &child->transform());
        leaf->transform().SetLocalPosition({static_cast<float>(g), 0.5f, 0});
        grandChildren.push_back(&leaf->transform());
      }
    }
  }
  // The first floor's items are the belt's control points, zig-zagging 100 units north.
  Transform* belt = children[0];
  // Floor 0 has no offset and no rotation under a root at the origin, so these local positions are
  // world positions too: item 0 is at x 0, z 0, item 1 at x 4, z 11, and item 9 at x 4, z 99.
  for (int g = 0; g < kGrandChildren; ++g)
    belt->GetChild(g)->SetLocalPosition(
        {static_cast<float>(g % 2) * 4.0f, 0.5f, static_cast<float>(g) * 11.0f});
  auto* path = belt->gameObject().AddComponent<SplinePath>();

  // One running index keeps the roles apart: leaves 0 to 9 shape the belt, 10 to 209 get animators
  // and 210 to 309 become movers. The leaves destroyed further down are 1,750 to 1,799, so none
  // that carries a component is lost.
  size_t next = kGrandChildren;  // leave the control points alone
  auto controller = PulseController();
  for (int i = 0; i < kAnimators; ++i, ++next)
    grandChildren[next]->gameObject().AddComponent<Animator>()->SetController(controller);
  for (int i = 0; i < kMovers; ++i, ++next) {
    GameObject& product = grandChildren[next]->gameObject();
    product.SetTag("Product");
    product.AddComponent<SphereCollider>()->SetRadius(0.5f);
    auto* mover = product.AddComponent<SplineMover>();
    mover->SetSpline(path);
    mover->SetSpeed(5);
    // Sends a mover back to the start when it arrives, so the load stays the same however many
    // frames are measured.
    mover->onEndReached = [mover] { mover->Restart(0); };
    // Starting places are a hundredth of the path apart, from 0 for the first mover to 0.99 for
    // the last.
    mover->Restart(static_cast<double>(i) / kMovers);
  }
  // Floors' trigger volumes spread along the belt.
  for (int i = 0; i < kTriggers; ++i) {
    GameObject* volume =
        scene->CreateGameObject("Trigger", &children[static_cast<size_t>(i + 1)]->gameObject().transform());
    // Set in world space after parenting, because floors 1 to 50 have offsets and most have
    // rotations of their own; a local position would scatter the volumes away from the belt.
    volume->transform().SetPosition(path->EvaluatePosition(static_cast<double>(i) / kTriggers));
    auto* box = volume->AddComponent<BoxCollider>();
    box->SetIsTrigger(true);
    box->SetSize({2, 2, 2});
  }
  // The trigger volumes are extra objects: take as many leaves away to keep 2,000.
  for (int i = 0; i < kTriggers; ++i)
    GameObject::DestroyImmediate(
        &grandChildren[grandChildren.size() - 1 - static_cast<size_t>(i)]->gameObject());

  // Ten frames run untimed so that first-frame work stays out of the measurement.
  for (int i = 0; i < 10; ++i) scene->RunFrame(1.0f / 60.0f);
  for (auto _ : state) scene->RunFrame(1.0f / 60.0f);
  state.counters["objects"] = static_cast<double>(scene->objectCount());
  state.counters["contacts"] = PhysicsWorld::Instance().contactCount();
}

}  // namespace

BENCHMARK(BM_SceneFrame)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
