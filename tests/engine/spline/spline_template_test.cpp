/*
 * Loads a small factory from template text and checks that a mover receives its path through a
 * node reference written relative to the mover's own node. The component types are registered by
 * name first, because the template names them only as text. The mover's plain fields are checked
 * along with the reference.
 */
#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/scene/scene.h"
#include "engine/spline/spline_components.h"
#include "engine/spline/spline_mover.h"
#include "engine/spline/spline_path.h"
#include "engine/template/object_template.h"

using namespace bw::engine;

TEST(SplineTemplateTest, AMoverFindsItsPathByReference) {
  RegisterSplineComponents();
  Debug::ClearEntries();
  // Product climbs to Factory and descends to the node "1", which carries the SplinePath. Stray
  // stops one level too early, at a node that exists but has no path, so it gets null and a
  // warning naming the template and the reference.
  auto t = ObjectTemplate::Parse(R"json({"name": "Factory", "position": [100, 0, 0], "children": [
      {"name": "Splines", "children": [{"name": "1", "components": [{"type": "SplinePath"}],
        "children": [{"name": "a", "position": [0, 0, 0]}, {"name": "b", "position": [8, 0, 0]}]}]},
      {"name": "Product", "components": [{"type": "SplineMover", "spline": "../Splines/1", "speed": 4,
                                          "follow": false, "faceDirection": true}]},
      {"name": "Stray", "components": [{"type": "SplineMover", "spline": "../Splines"}]}]})json",
                                 "Prefab/Test/Factory");
  ASSERT_TRUE(t);
  GameObject* go = Instantiate(*t);
  auto* mover = go->transform().Find("Product")->gameObject().GetComponent<SplineMover>();
  ASSERT_NE(mover, nullptr);
  ASSERT_NE(mover->spline(), nullptr);
  EXPECT_EQ(mover->spline()->gameObject().name(), "1");
  EXPECT_FLOAT_EQ(mover->speed(), 4);
  EXPECT_FALSE(mover->follow());
  EXPECT_TRUE(mover->faceDirection());
  // Control points are world positions: the factory stands at x = 100.
  EXPECT_NEAR(mover->spline()->EvaluatePosition(1).x, 108.0f, 1e-4f);
  EXPECT_EQ(go->transform().Find("Stray")->gameObject().GetComponent<SplineMover>()->spline(), nullptr);
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning,
                              "Prefab/Test/Factory: SplineMover spline \"../Splines\" has no SplinePath"));
  GameObject::DestroyImmediate(go);
}
