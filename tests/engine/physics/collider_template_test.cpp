/*
 * Turns a JSON template for one object into live colliders and checks the values that arrive.
 * Types are registered first, then the template is parsed, instantiated and read back through
 * getters.
 */
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_components.h"
#include "engine/scene/scene.h"
#include "engine/template/object_template.h"

using namespace bw::engine;

TEST(ColliderTemplateTest, TemplatesCarryTheColliderFields) {
  RegisterPhysicsComponents();
  auto t = ObjectTemplate::Parse(R"json({"name": "Floor", "layer": 8, "components": [
      {"type": "BoxCollider", "isTrigger": true, "center": [0, 1, 0], "size": [4, 2, 3]},
      {"type": "SphereCollider", "radius": 1.5}]})json",
                                 "Prefab/Test/Floor");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  ASSERT_NE(go, nullptr);
  // The template gives the layer as the bare number 8, so this also pins the constant's value.
  EXPECT_EQ(go->layer(), Layers::Obstacle);
  auto* box = go->GetComponent<BoxCollider>();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isTrigger());
  EXPECT_EQ(box->center(), (Vector3{0, 1, 0}));
  EXPECT_EQ(box->size(), (Vector3{4, 2, 3}));
  auto* ball = go->GetComponent<SphereCollider>();
  ASSERT_NE(ball, nullptr);
  // The sphere's JSON leaves isTrigger out, which must read as solid.
  EXPECT_FALSE(ball->isTrigger());
  EXPECT_FLOAT_EQ(ball->radius(), 1.5f);
  GameObject::DestroyImmediate(go);
}
