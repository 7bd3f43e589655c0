// The content the build generates, read behind the hand-written resource root.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"

using bw::engine::Resources;

TEST(GeneratedRootTest, IsTheBuildTreesWhenNoneBesideTheExecutable) {
  // Holds as long as no generated content lies beside the test executable, which would be
  // preferred.
  EXPECT_EQ(Resources::GeneratedRoot(), std::filesystem::path(BW_GENERATED_ASSETS_DIR));
}

TEST(GeneratedRootTest, APathTheHandWrittenRootLacksIsReadFromTheGeneratedContent) {
  bw::test::TempResourceRoot root;
  root.Write("Mat/Color.json", "hand-written");

  EXPECT_EQ(Resources::LoadText("Mat/Color"), "hand-written");
  // The temporary root has no such file, so the lookup falls through to the generated folder; the
  // build has to have produced Belt_1 there.
  EXPECT_EQ(Resources::Resolve("Mat/Belt_1", {".json"}), Resources::GeneratedRoot() / "Mat/Belt_1.json");
  EXPECT_EQ(Resources::LoadText("Mat/NoSuchMaterial"), std::nullopt);
}
