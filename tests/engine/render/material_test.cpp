/*
 * Checks materials as handles to shared state: parsing from JSON, copying against cloning, offsets
 * and scales per texture property, the empty handle, and loading by resource path. A single bad
 * field costs a warning and keeps its default, while unusable JSON gives an empty handle and an
 * error. The fixture clears the log before each test, since several of them judge the outcome by
 * what was logged.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"
#include "support/log_oracle.h"

namespace bw::engine {
namespace {

class MaterialTest : public testing::Test {
 protected:
  void SetUp() override { Debug::ClearEntries(); }
};

TEST_F(MaterialTest, ParsesEveryField) {
  Material m = Material::Parse(
      R"({"color": "#FF000080", "texture": "Tex/belt", "offset": [0, 0.5], "scale": [2, 1],
          "renderQueue": 3000, "additive": true})",
      "Mat/Belt");
  ASSERT_TRUE(m);
  // The name is the last part of the path passed to Parse.
  EXPECT_EQ(m.name(), "Belt");
  EXPECT_FLOAT_EQ(m.color().r, 1.0f);
  // The last colour pair is alpha: hex 80 is 128, so about 0.502.
  EXPECT_NEAR(m.color().a, 128.0f / 255.0f, 1e-6f);
  EXPECT_EQ(m.mainTexture(), "Tex/belt");
  EXPECT_EQ(m.mainTextureOffset(), Vector2(0, 0.5f));
  EXPECT_EQ(m.GetTextureScale(Material::kMainTex), Vector2(2, 1));
  EXPECT_EQ(m.renderQueue(), 3000);
  EXPECT_TRUE(m.transparent());
  EXPECT_TRUE(m.additive());
}

TEST_F(MaterialTest, BadFieldsKeepDefaultsAndBadJsonGivesNoMaterial) {
  // Each field is wrong in its own way: too few colour components, text for a vector, a fraction
  // for a whole number, text for a flag.
  Material m = Material::Parse(R"({"color": [1, 0], "offset": "up", "renderQueue": 1.5, "additive": "yes"})",
                               "Mat/Odd");
  ASSERT_TRUE(m);
  EXPECT_EQ(m.color(), Color::white());
  EXPECT_EQ(m.mainTextureOffset(), Vector2());
  EXPECT_EQ(m.renderQueue(), Material::kGeometryQueue);
  EXPECT_FALSE(m.additive());
  for (const char* field : {"color", "offset", "renderQueue", "additive"})
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, std::string("Material Mat/Odd: bad \"") + field + "\""));

  EXPECT_FALSE(Material::Parse("{\"color\": ", "Mat/Cut"));
  // Valid JSON, but a list at the top is refused just like a text that breaks off.
  EXPECT_FALSE(Material::Parse("[1, 2]", "Mat/List"));
  bw::test::ExpectError("Material Mat/Cut: bad JSON");
  bw::test::ExpectError("Material Mat/List: bad JSON");
}

TEST_F(MaterialTest, CopiesShareOneMaterialAndClonesDoNot) {
  Material shared = Material::Create("Belt");
  Material copy = shared;
  // "_MainTex" is the property behind mainTextureOffset(), so the change shows through the other
  // accessor, and through the other handle.
  copy.SetTextureOffset("_MainTex", {0, -2.5f});
  copy.SetColor(Color::red());
  EXPECT_EQ(shared.mainTextureOffset(), Vector2(0, -2.5f));
  EXPECT_EQ(shared.color(), Color::red());
  EXPECT_EQ(copy, shared);

  // Cloned after the changes, so the clone starts out red and with the moved offset, then goes its
  // own way under a new id.
  Material clone = shared.Clone();
  clone.SetMainTextureOffset({1, 1});
  EXPECT_EQ(shared.mainTextureOffset(), Vector2(0, -2.5f));
  EXPECT_NE(clone, shared);
  EXPECT_NE(clone.id(), shared.id());
  EXPECT_EQ(clone.color(), Color::red());
}

TEST_F(MaterialTest, TextureOffsetsArePerProperty) {
  Material m = Material::Create("Two");
  m.SetTextureOffset("_DetailTex", {3, 4});
  EXPECT_EQ(m.mainTextureOffset(), Vector2());
  EXPECT_EQ(m.GetTextureOffset("_DetailTex"), Vector2(3, 4));
  // A property whose scale was never set reads as (1, 1), even though its offset was.
  EXPECT_EQ(m.GetTextureScale("_DetailTex"), Vector2(1, 1));
}

TEST_F(MaterialTest, NoMaterialReadsWhiteAndIgnoresChanges) {
  Material none;
  EXPECT_FALSE(none);
  // Setting on an empty handle neither creates a material nor changes what later reads return.
  none.SetColor(Color::red());
  none.SetMainTextureOffset({1, 1});
  EXPECT_EQ(none.color(), Color::white());
  EXPECT_EQ(none.mainTextureOffset(), Vector2());
  EXPECT_EQ(none.id(), 0u);
  EXPECT_EQ(none.name(), "");
  EXPECT_FALSE(none.Clone());
}

TEST_F(MaterialTest, MaterialsLoadOnceThroughResources) {
  test::TempResourceRoot root;
  root.Write("Mat/Color_Red.json", R"({"color": "#FF0000"})");
  root.Write("Mat/Broken.json", "not json");
  auto red = Resources::Load<Material>("Mat/Color_Red");
  ASSERT_TRUE(red);
  EXPECT_EQ(red->color(), Color::red());
  // Handles are equal when they share one material, so this shows the second load did not build a
  // new one.
  EXPECT_EQ(*Resources::Load<Material>("Mat/Color_Red"), *red);
  EXPECT_FALSE(Resources::Load<Material>("Mat/Missing"));
  // A missing file is an ordinary empty result and leaves no log entry, unlike the broken file
  // below.
  EXPECT_FALSE(Debug::Contains("Mat/Missing"));
  EXPECT_FALSE(Resources::Load<Material>("Mat/Broken"));
  bw::test::ExpectError("Material Mat/Broken: bad JSON");
}

}  // namespace
}  // namespace bw::engine
