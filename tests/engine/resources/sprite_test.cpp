/*
 * Checks that a sprite is built from a PNG, whose header gives the size, and an optional JSON file
 * of the same name, which gives border and pivot. The images are bare headers written into a
 * TempResourceRoot. A fault in the JSON is logged and the sprite still loads, whereas an
 * unreadable PNG means no sprite.
 */
#include "engine/resources/sprite.h"

#include <gtest/gtest.h>

#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/resources/temp_resource_root.h"
#include "support/log_oracle.h"

using namespace bw::engine;
using bw::test::PngHeader;
using bw::test::TempResourceRoot;

TEST(SpriteTest, SizeComesFromThePngHeaderAndDefaultsApplyWithoutMetadata) {
  TempResourceRoot root;
  root.Write("Atlas/Common/btn_green.png", PngHeader(184, 72));
  auto sprite = Resources::Load<Sprite>("Atlas/Common/btn_green");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->name, "btn_green");
  EXPECT_EQ(sprite->path, "Atlas/Common/btn_green");
  EXPECT_EQ(sprite->texturePath, root.dir() / "Atlas/Common/btn_green.png");
  EXPECT_EQ(sprite->width, 184);
  EXPECT_EQ(sprite->height, 72);
  EXPECT_EQ(sprite->size(), Vector2(184, 72));
  EXPECT_TRUE(sprite->border.empty());
  // Without a JSON file the pivot is the centre.
  EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0.5f));
}

TEST(SpriteTest, SidecarGivesBordersAndPivot) {
  TempResourceRoot root;
  root.Write("Atlas/Common/panel.png", PngHeader(64, 64));
  root.Write("Atlas/Common/panel.json", R"({"border": [10, 12, 14, 16], "pivot": [0.5, 0]})");
  auto sprite = Resources::Load<Sprite>("Atlas/Common/panel");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->border, (SpriteBorder{10, 12, 14, 16}));
  EXPECT_EQ(sprite->pivot, Vector2(0.5f, 0.0f));
}

TEST(SpriteTest, BrokenSidecarIsLoggedAndDefaultsKept) {
  struct Case {
    const char* sidecar;
    const char* log;
  };
  // In order: text cut off in mid-array, valid JSON that is no object, a border of three numbers
  // instead of four, and a pivot that is no array.
  const Case cases[] = {
      {R"({"border": [1, 2")", "bad JSON"},
      {R"([1, 2])", "not a JSON object"},
      {R"({"border": [1, 2, 3], "pivot": [0, 0]})", "\"border\" needs"},
      {R"({"border": [1, 2, 3, 4], "pivot": "middle"})", "\"pivot\" needs"},
  };
  bw::test::ExpectError("/Atlas/A/s.json: bad JSON");  // the others are warnings
  for (const Case& c : cases) {
    TempResourceRoot root;
    root.Write("Atlas/A/s.png", PngHeader(8, 8));
    root.Write("Atlas/A/s.json", c.sidecar);
    // Every case logs the name s.json, so an entry left from the one before would satisfy that
    // check.
    Debug::ClearEntries();
    auto sprite = Resources::Load<Sprite>("Atlas/A/s");
    ASSERT_NE(sprite, nullptr) << c.sidecar;
    EXPECT_TRUE(Debug::Contains(c.log)) << c.sidecar;
    EXPECT_TRUE(Debug::Contains("s.json")) << c.sidecar;
    EXPECT_EQ(sprite->width, 8);
  }
}

TEST(SpriteTest, FileThatIsNoPngGivesNoSprite) {
  // Wrong signature, zero width, zero height, and a header cut short: 8 bytes of signature, 4 of
  // length, 4 of type and 4 of width make 20, so the height is missing.
  const std::string cases[] = {"GIF89a not a png at all", PngHeader(0, 5), PngHeader(5, 0),
                               PngHeader(5, 5).substr(0, 20)};
  for (const std::string& bytes : cases) {
    TempResourceRoot root;
    root.Write("Atlas/A/bad.png", bytes);
    Debug::ClearEntries();
    EXPECT_EQ(Resources::Load<Sprite>("Atlas/A/bad"), nullptr);
    EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "not a readable PNG"));
  }
}

TEST(SpriteTest, MissingSpriteIsEmptyAndQuiet) {
  TempResourceRoot root;
  // The JSON file does not make a sprite by itself. Without the PNG the path counts as missing,
  // which is not worth a warning.
  root.Write("Atlas/A/only.json", R"({"pivot": [0, 0]})");
  Debug::ClearEntries();
  EXPECT_EQ(Resources::Load<Sprite>("Atlas/A/only"), nullptr);
  EXPECT_TRUE(Debug::Entries().empty());
}
