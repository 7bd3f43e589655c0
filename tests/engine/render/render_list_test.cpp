/*
 * Checks how RenderList::Build turns the mesh renderers of a scene into a sorted array of draw
 * items that carry mesh, world matrix, material, colour and depth. The fixture's AddBox puts a
 * renderer into the scene; a test then alters its object, material or view, calls Build and reads
 * items(). Changes are looked for after a fresh Build, which replaces the earlier contents. The
 * last test comes from the other end and creates its renderers from a JSON template, with a
 * material file in a temporary resource root.
 */
#include "engine/render/render_list.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitive_mesh.h"
#include "engine/render/render_components.h"
#include "engine/render/world_matrix.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/scene/scene.h"
#include "engine/template/object_template.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

class RenderListTest : public testing::Test {
 protected:
  // Without a material argument the renderer gets a default-constructed Material, which counts as
  // having none; the sorting test relies on that.
  MeshRenderer* AddBox(const char* name, Vector3 position, Material material = {}) {
    GameObject* go = scene.CreateGameObject(name);
    go->transform().SetLocalPosition(position);
    auto* r = go->AddComponent<MeshRenderer>();
    r->SetMesh(PrimitiveMesh(PrimitiveType::Box));
    r->SetSharedMaterial(std::move(material));
    return r;
  }

  Scene scene;
  RenderList list;
};

TEST_F(RenderListTest, CollectsActiveRenderersWithTheirWorldPose) {
  MeshRenderer* box = AddBox("box", {1, 2, 3});
  // Parented to the box, so its world matrix has to combine the box's move to (1, 2, 3) with its
  // own turn of 45 degrees.
  GameObject* child = scene.CreateGameObject("child", &box->transform());
  child->transform().SetLocalEulerAngles({0, 45, 0});
  auto* inner = child->AddComponent<MeshRenderer>();
  inner->SetMesh(PrimitiveMesh(PrimitiveType::Cone));
  // A renderer without a mesh has nothing to draw, so three renderers give two items.
  AddBox("meshless", {0, 0, 0})->SetMesh(nullptr);

  list.Build(scene);
  ASSERT_EQ(list.items().size(), 2u);
  for (const RenderItem& item : list.items()) {
    EXPECT_EQ(item.kind, RenderItemKind::Mesh);
    // The cast is unchecked and holds because the item's kind is Mesh. Looking the renderer up
    // through the item keeps the loop independent of the sort order.
    const auto* r = static_cast<const MeshRenderer*>(item.renderer);
    EXPECT_EQ(item.mesh, r->mesh().get());
    EXPECT_EQ(item.localToWorld, LocalToWorldMatrix(r->transform()));
  }
}

TEST_F(RenderListTest, LeavesOutHiddenDisabledCulledAndOtherScenes) {
  AddBox("shown", {0, 0, 0});
  AddBox("hidden", {0, 0, 0})->gameObject().SetActive(false);
  AddBox("disabled", {0, 0, 0})->SetEnabled(false);
  MeshRenderer* ui = AddBox("ui", {0, 0, 0});
  ui->gameObject().SetLayer(5);
  Scene other;
  other.CreateGameObject("elsewhere")
      ->AddComponent<MeshRenderer>()
      ->SetMesh(PrimitiveMesh(PrimitiveType::Box));

  list.Build(scene);
  // The default view culls no layer used here, so "ui" is still in beside "shown".
  EXPECT_EQ(list.items().size(), 2u);
  RenderView view;
  // A set bit lets a layer through. Clearing bit 5 alone drops "ui" and keeps the other layers.
  view.cullingMask = ~(1u << 5);
  list.Build(scene, view);
  ASSERT_EQ(list.items().size(), 1u);
  EXPECT_EQ(list.items()[0].renderer->gameObject().name(), "shown");

  // Shown again once reactivated.
  scene.Find("hidden")->SetActive(true);
  list.Build(scene, view);
  EXPECT_EQ(list.items().size(), 2u);
}

TEST_F(RenderListTest, OpaqueFirstThenTransparentBackToFront) {
  Material glass = Material::Create("Glass");
  glass.SetRenderQueue(Material::kTransparentQueue);
  Material stone = Material::Create("Stone");
  // Near is added before far, and glass before stone, so that insertion order would fail the
  // checks.
  AddBox("near glass", {0, 0, 2}, glass);
  AddBox("far glass", {0, 0, 9}, glass);
  AddBox("stone", {0, 0, 20}, stone);
  AddBox("plain", {0, 0, 1});

  // Seen from the origin along z, depth equals the z position. The queue is compared before the
  // depth: stone at 20 still comes ahead of the glass at 9.
  list.Build(scene, RenderView{{0, 0, 0}, Vector3::forward()});
  ASSERT_EQ(list.items().size(), 4u);
  EXPECT_EQ(list.items()[0].renderer->gameObject().name(), "plain");  // no material sorts first
  EXPECT_EQ(list.items()[1].renderer->gameObject().name(), "stone");
  EXPECT_EQ(list.items()[2].renderer->gameObject().name(), "far glass");
  EXPECT_EQ(list.items()[3].renderer->gameObject().name(), "near glass");
  EXPECT_FLOAT_EQ(list.items()[2].depth, 9.0f);
}

TEST_F(RenderListTest, SwappedMaterialIsDrawnAndTheOwnOneComesBack) {
  Material own = Material::Create("Product");
  own.SetColor({0, 0, 1, 1});
  Material red = Material::Create("Color_Red");
  red.SetColor(Color::red());
  MeshRenderer* r = AddBox("product", {0, 0, 0}, own);

  // Material works as a handle: this copy still refers to the same material as own, so setting it
  // again undoes the swap exactly.
  Material pre = r->sharedMaterial();
  r->SetSharedMaterial(red);
  list.Build(scene);
  EXPECT_EQ(list.items()[0].material, red);
  EXPECT_EQ(list.items()[0].color, Color::red());

  r->SetSharedMaterial(pre);
  list.Build(scene);
  EXPECT_EQ(list.items()[0].material, own);
  EXPECT_EQ(list.items()[0].color, Color(0, 0, 1, 1));
}

TEST_F(RenderListTest, ScrolledOffsetShowsOnEveryRendererOfTheMaterial) {
  Material belt = Material::Create("Belt");
  MeshRenderer* a = AddBox("a", {0, 0, 0}, belt);
  AddBox("b", {1, 0, 0}, belt);
  // Written through a's handle into the material both boxes share, so b's item has to show the
  // offset as well.
  a->sharedMaterial().SetTextureOffset("_MainTex", {0, -2.5f});
  list.Build(scene);
  ASSERT_EQ(list.items().size(), 2u);
  for (const RenderItem& item : list.items()) EXPECT_EQ(item.material.mainTextureOffset(), Vector2(0, -2.5f));
}

TEST_F(RenderListTest, ColourOverrideIsPerRenderer) {
  Material shared = Material::Create("Shared");
  shared.SetColor({0.5f, 0.5f, 0.5f, 1});
  MeshRenderer* faded = AddBox("faded", {0, 0, 0}, shared);
  MeshRenderer* plain = AddBox("plain", {0, 0, 0}, shared);
  IColorTarget& target = *faded;
  // With no override set, the renderer answers with its material's colour.
  EXPECT_EQ(target.GetColor(), shared.color());
  Color c = target.GetColor();
  c.a = 0.25f;
  // The override replaces the whole colour, so the test starts from the current one and lowers
  // alpha alone. It belongs to this renderer; the material and its other user keep alpha 1.
  target.SetColor(c);
  EXPECT_EQ(faded->GetColor().a, 0.25f);
  EXPECT_EQ(plain->GetColor().a, 1.0f);
  EXPECT_EQ(shared.color().a, 1.0f);
  faded->ClearColorOverride();
  EXPECT_EQ(faded->GetColor(), shared.color());
}

TEST_F(RenderListTest, RebuildingReusesItsBuffers) {
  for (int i = 0; i < 20; ++i) AddBox("box", {static_cast<float>(i), 0, 0});
  list.Build(scene);
  // The same address after three more builds means the array was refilled in place rather than
  // allocated anew, and a size of 20 means the items did not pile up.
  const RenderItem* before = list.items().data();
  for (int i = 0; i < 3; ++i) list.Build(scene);
  EXPECT_EQ(list.items().data(), before);
  EXPECT_EQ(list.items().size(), 20u);
}

// Runs without the fixture, so it clears the log and registers the components itself.
TEST(MeshRendererTemplateTest, LoadsShapeMaterialAndColourFromATemplate) {
  Debug::ClearEntries();
  // Must outlive the instantiation and the Load further down, since both look for Mat/Color in
  // this folder.
  test::TempResourceRoot root;
  root.Write("Mat/Color.json", R"({"color": "#00FF00"})");
  RegisterRenderComponents();
  // The three children cover a built-in shape with a material file, a shape with its own colour
  // and no material, and names that lead nowhere.
  auto tpl = ObjectTemplate::Parse(R"({"name": "Crate", "children": [
      {"name": "Body", "components": [{"type": "MeshRenderer", "mesh": "cylinder", "material": "Mat/Color"}]},
      {"name": "Lid", "components": [{"type": "MeshRenderer", "mesh": "box", "color": "#FF000080"}]},
      {"name": "Bad", "components": [{"type": "MeshRenderer", "mesh": "Mesh/Nope", "material": "Mat/Nope"}]}]})",
                                   "Prefab/Test/Crate");
  ASSERT_TRUE(tpl);
  Scene scene;
  GameObject* holder = scene.CreateGameObject("holder");
  GameObject* crate = Instantiate(*tpl, &holder->transform());

  auto* body = crate->transform().Find("Body")->gameObject().GetComponent<MeshRenderer>();
  ASSERT_TRUE(body);
  // Equality here is between pointers: the template must get the shared cylinder, not another mesh
  // of the same shape.
  EXPECT_EQ(body->mesh(), PrimitiveMesh(PrimitiveType::Cylinder));
  EXPECT_EQ(body->sharedMaterial(), *Resources::Load<Material>("Mat/Color"));
  EXPECT_EQ(body->GetColor(), Color(0, 1, 0, 1));
  auto* lid = crate->transform().Find("Lid")->gameObject().GetComponent<MeshRenderer>();
  EXPECT_TRUE(lid->hasColorOverride());
  EXPECT_EQ(lid->GetColor().r, 1.0f);
  auto* bad = crate->transform().Find("Bad")->gameObject().GetComponent<MeshRenderer>();
  // Unknown names cost the renderer its mesh and material, but the component and its siblings are
  // still created.
  EXPECT_FALSE(bad->mesh());
  EXPECT_FALSE(bad->sharedMaterial());
  bw::test::ExpectError("Prefab/Test/Crate: MeshRenderer mesh \"Mesh/Nope\" not found");
  bw::test::ExpectError("Prefab/Test/Crate: MeshRenderer material \"Mat/Nope\" not found");
}

}  // namespace
}  // namespace bw::engine
