// When opaque meshes join their material's merged batch and when they leave it.
#include "platform/sdl/static_batcher.h"

#include <gtest/gtest.h>

#include "engine/render/primitive_mesh.h"

namespace bw::platform {
namespace {

using engine::Material;
using engine::Matrix4x4;
using engine::RenderItem;

class StaticBatcherTest : public ::testing::Test {
 protected:
  RenderItem Item(int renderer, Material material, engine::Vector3 at = {}) {
    RenderItem item;
    // The batcher gets a renderer only as an identity here: the address of an int stands in for
    // it, so it must never be dereferenced.
    item.renderer = reinterpret_cast<const engine::Renderer*>(&owners_[renderer]);
    item.mesh = box_.get();
    item.material = material;
    item.localToWorld = Matrix4x4::Translate(at);
    return item;
  }
  // One frame with these items; returns how many of them were merged.
  int Frame(std::initializer_list<RenderItem> items) {
    // Add must come between BeginFrame and EndFrame. Its answer, true when the mesh is drawn by
    // the batch, is summed as 0 or 1.
    batcher_.BeginFrame();
    int merged = 0;
    for (const RenderItem& item : items) merged += batcher_.Add(item);
    batcher_.EndFrame();
    return merged;
  }
  void Frames(int n, std::initializer_list<RenderItem> items) {
    for (int i = 0; i < n; ++i) Frame(items);
  }
  // Null when the material has no group. Ask again after each frame, since a group can be dropped
  // from the map.
  const StaticBatcher::Group* Group(const Material& m) const {
    auto it = batcher_.groups().find(m.id());
    return it == batcher_.groups().end() ? nullptr : &it->second;
  }

  // Only the addresses matter: the same index in two frames means the same renderer, so Item takes
  // 0 to 3.
  int owners_[4] = {};
  // Items hold a bare pointer to this mesh, so the fixture keeps it alive for the whole test.
  std::shared_ptr<const engine::Mesh> box_ = engine::PrimitiveMesh(engine::PrimitiveType::Box);
  Material stone_ = Material::Create("stone");
  Material wood_ = Material::Create("wood");
  StaticBatcher batcher_;
};

TEST_F(StaticBatcherTest, AStillMeshSettlesAfterItsFramesAndIsMergedFromThen) {
  RenderItem item = Item(0, stone_);
  // The wait is exact: after kSettleFrames still frames there is no group yet, and the very next
  // frame merges the mesh.
  Frames(StaticBatcher::kSettleFrames, {item});
  EXPECT_EQ(Group(stone_), nullptr);
  EXPECT_EQ(Frame({item}), 1);
  ASSERT_NE(Group(stone_), nullptr);
  EXPECT_TRUE(Group(stone_)->changed);
  EXPECT_EQ(Group(stone_)->meshes.size(), 1u);
  // Settled and unchanged: merged again, no rebuild.
  EXPECT_EQ(Frame({item}), 1);
  EXPECT_FALSE(Group(stone_)->changed);
}

TEST_F(StaticBatcherTest, MovingOrRecolouringLeavesTheBatchAndRebuildsIt) {
  struct Case {
    const char* name;
    void (*change)(RenderItem&);
  };
  // Each change alters one thing the merged batch was built with, the place or the colour, and
  // leaves renderer, mesh and material alone.
  const Case cases[] = {
      {"moved",
       [](RenderItem& i) {
         i.localToWorld = Matrix4x4::Translate({1, 0, 0});
       }},
      {"recoloured", [](RenderItem& i) { i.color = engine::Color::red(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StaticBatcher fresh;
    // Both cases use renderers 0 and 1, so the batcher is replaced; otherwise the second case
    // would start with a mover that already has a move on record and the longer wait.
    batcher_ = std::move(fresh);
    RenderItem still = Item(0, stone_), mover = Item(1, stone_, {0, 0, 5});
    Frames(StaticBatcher::kSettleFrames + 1, {still, mover});
    ASSERT_EQ(Group(stone_)->meshes.size(), 2u);
    c.change(mover);
    // The mover leaves in the very frame it changes, so it is not drawn at its old place by the
    // batch; only the still one counts.
    EXPECT_EQ(Frame({still, mover}), 1);
    EXPECT_TRUE(Group(stone_)->changed);
    EXPECT_EQ(Group(stone_)->meshes.size(), 1u);
    // Still again: having moved once, it takes the longer wait to settle back,
    // so a mesh that pauses and moves does not rebuild the batch at every pause.
    Frames(StaticBatcher::kSettleFrames, {still, mover});
    EXPECT_EQ(Frame({still, mover}), 1);
    // Together with the frames above this makes kResettleFrames still frames since the change.
    // With waits of 10 and 50, say, that is 10 + 1 + 39 = 50, and the next frame merges both
    // again.
    Frames(StaticBatcher::kResettleFrames - StaticBatcher::kSettleFrames - 1, {still, mover});
    EXPECT_EQ(Frame({still, mover}), 2);
  }
}

TEST_F(StaticBatcherTest, AVanishedMeshLeavesItsGroupAndAnEmptyGroupIsReported) {
  RenderItem a = Item(0, stone_), b = Item(1, wood_);
  Frames(StaticBatcher::kSettleFrames + 1, {a, b});
  ASSERT_NE(Group(wood_), nullptr);
  // Nothing announces that b is gone; the batcher has to notice that its renderer was not added
  // during this frame.
  Frame({a});
  EXPECT_EQ(Group(wood_), nullptr);
  ASSERT_EQ(batcher_.removed().size(), 1u);
  // Removed groups are reported by material id, the key they had in the map.
  EXPECT_EQ(batcher_.removed()[0], wood_.id());
  EXPECT_FALSE(Group(stone_)->changed) << "the other material keeps its batch";
}

TEST_F(StaticBatcherTest, MaterialsKeepSeparateGroupsAndARendererSwitchingMaterialMoves) {
  RenderItem a = Item(0, stone_), b = Item(1, stone_, {2, 0, 0}), c = Item(2, wood_);
  Frames(StaticBatcher::kSettleFrames + 1, {a, b, c});
  EXPECT_EQ(Group(stone_)->meshes.size(), 2u);
  EXPECT_EQ(Group(wood_)->meshes.size(), 1u);
  // Same renderer and same place as b, so the material is the only difference.
  RenderItem bInWood = Item(1, wood_, {2, 0, 0});
  // The two merged are a and c; b has left stone's group at once but has not yet joined wood's.
  EXPECT_EQ(Frame({a, bInWood, c}), 2);
  EXPECT_EQ(Group(stone_)->meshes.size(), 1u);
  EXPECT_EQ(Group(wood_)->meshes.size(), 1u) << "new in wood: drawn on its own until it settles";
}

TEST_F(StaticBatcherTest, ASecondCopyFromTheSameRendererIsNeverMerged) {
  // Both items carry renderer 0 at different places. Were the second taken for a move of the
  // first, the renderer would seem to jump twice a frame and never settle.
  RenderItem first = Item(0, stone_), second = Item(0, stone_, {3, 0, 0});
  Frames(StaticBatcher::kSettleFrames + 1, {first, second});
  EXPECT_EQ(Frame({first, second}), 1);
  EXPECT_EQ(Group(stone_)->meshes.size(), 1u);
}

}  // namespace
}  // namespace bw::platform
