/*
 * Checks how Resources finds files under its root, turns them into typed objects and keeps those
 * for the next request. The small Note type stands for a resource with its own loader, whose runs
 * can be counted and whose loader can be swapped. A TempResourceRoot supplies the files: creating
 * one sets the root, which also drops the cache, so a test does not meet objects loaded by an
 * earlier one.
 */
#include "engine/resources/resources.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/log/debug.h"
#include "engine/resources/temp_resource_root.h"
#include "support/log_oracle.h"

using namespace bw::engine;
using bw::test::TempResourceRoot;

namespace {

// A resource kind with its own loader, counting how often it ran.
struct Note {
  std::string text;
  static inline int loads = 0;
  static std::shared_ptr<const Note> LoadResource(std::string_view path) {
    // Counted before the file is looked up, so misses add to it too.
    ++loads;
    auto text = Resources::LoadText(path);
    if (!text) return nullptr;
    return std::make_shared<Note>(Note{*text});
  }
};

// A kind nobody taught Resources to load.
struct Orphan {};

// Note's own loader is back after each test, whatever the test registered.
class ResourcesTest : public ::testing::Test {
 protected:
  // Registering null removes a replacement loader, so Load goes back to Note::LoadResource.
  void TearDown() override { Resources::RegisterLoader<Note>(nullptr); }
};

}  // namespace

TEST_F(ResourcesTest, DefaultRootIsTheSourceTreeAssetsWhenNoneBesideTheExecutable) {
  EXPECT_EQ(Resources::Root(), std::filesystem::path(BW_ASSETS_DIR));
}

TEST_F(ResourcesTest, LoadTextTriesTxtThenJsonThenTheExactName) {
  struct Case {
    std::vector<std::pair<std::string, std::string>> files;
    std::string path;
    std::optional<std::string> expected;
  };
  // The first two rows hold competing files to show which name wins. "notes/a" finds nothing
  // although a.md exists, because other extensions are not tried.
  const Case cases[] = {
      {{{"refdata/RefFloor.txt", "txt"}, {"refdata/RefFloor.json", "json"}}, "refdata/RefFloor", "txt"},
      {{{"ui/Win_Main.json", "json"}, {"ui/Win_Main", "bare"}}, "ui/Win_Main", "json"},
      {{{"notes/readme", "bare"}}, "notes/readme", "bare"},
      {{{"notes/a.md", "md"}}, "notes/a.md", "md"},
      {{{"notes/a.md", "md"}}, "notes/a", std::nullopt},
      {{}, "refdata/Missing", std::nullopt},
  };
  for (const Case& c : cases) {
    // A new root for each row, or files from earlier rows would still be found.
    TempResourceRoot root;
    for (const auto& [file, content] : c.files) root.Write(file, content);
    EXPECT_EQ(Resources::LoadText(c.path), c.expected) << c.path;
  }
}

TEST_F(ResourcesTest, MissingResourcesLogNothing) {
  TempResourceRoot root;
  Debug::ClearEntries();
  EXPECT_FALSE(Resources::LoadText("refdata/Nope"));
  EXPECT_EQ(Resources::Load<Note>("refdata/Nope"), nullptr);
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/Nope"), nullptr);
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(ResourcesTest, TypedLoadsAreCachedPerPathButMissesAreNot) {
  TempResourceRoot root;
  root.Write("a.txt", "alpha");
  Note::loads = 0;
  auto first = Resources::Load<Note>("a");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->text, "alpha");
  // The pointers are compared, so this asks for the same object, not equal text.
  EXPECT_EQ(Resources::Load<Note>("a"), first);
  EXPECT_EQ(Note::loads, 1);

  // A miss must not be remembered, or the file written next would stay invisible until the cache
  // is dropped.
  EXPECT_EQ(Resources::Load<Note>("b"), nullptr);
  root.Write("b.txt", "beta");
  auto late = Resources::Load<Note>("b");
  ASSERT_NE(late, nullptr);
  EXPECT_EQ(late->text, "beta");
}

TEST_F(ResourcesTest, SettingTheRootDropsTheCache) {
  TempResourceRoot first;
  first.Write("a.txt", "one");
  auto one = Resources::Load<Note>("a");
  // Replaces first while it is still alive. Locals are destroyed in reverse order, so second puts
  // first's folder back and first then restores the original root.
  TempResourceRoot second;
  second.Write("a.txt", "two");
  auto two = Resources::Load<Note>("a");
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->text, "two");
  EXPECT_EQ(one->text, "one");  // still held by its user
}

TEST_F(ResourcesTest, RegisteredLoaderReplacesTheTypesOwnAndDropsItsCache) {
  TempResourceRoot root;
  root.Write("a.txt", "file");
  // Puts the file's Note in the cache, so that the fake text below proves the cache was dropped.
  ASSERT_EQ(Resources::Load<Note>("a")->text, "file");
  Resources::RegisterLoader<Note>(
      [](std::string_view path) { return std::make_shared<const Note>(Note{"fake " + std::string(path)}); });
  auto faked = Resources::Load<Note>("a");
  ASSERT_NE(faked, nullptr);
  EXPECT_EQ(faked->text, "fake a");
  // The replacement does not read files, so a path that was never written loads as well.
  EXPECT_EQ(Resources::Load<Note>("never/written")->text, "fake never/written");
  Resources::RegisterLoader<Note>(nullptr);
  EXPECT_EQ(Resources::Load<Note>("a")->text, "file");
}

TEST_F(ResourcesTest, TypeWithoutLoaderIsAnError) {
  TempResourceRoot root;
  // Orphan has neither a LoadResource of its own nor a registered loader. Unlike a missing file,
  // that is logged as an error.
  EXPECT_EQ(Resources::Load<Orphan>("x"), nullptr);
  bw::test::ExpectError("Resources: no loader for");
}

TEST_F(ResourcesTest, AudioClipsLoadFromWavUnderTheirPath) {
  TempResourceRoot root;
  // 4410 frames at 44100 per second last 0.1 s.
  root.Write("Sound/click.wav", bw::test::Wav(4410, 44100));
  auto clip = Resources::Load<AudioClip>("Sound/click");
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->name(), "click");
  EXPECT_FLOAT_EQ(clip->length(), 0.1f);
  EXPECT_EQ(Resources::Load<AudioClip>("Sound/click"), clip);
}
