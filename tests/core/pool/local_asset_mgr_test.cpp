/*
 * Checks that each asset loader turns a short name into the right path below the resource root and
 * reports a failure in its own words. Each test that reads files makes a temporary root and writes
 * what it needs before loading; successful loads must leave the log empty, and failed ones must
 * add exactly one error. Table text is handed to a callback instead of being returned.
 */
#include "core/local_asset_mgr.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/resources/sprite.h"
#include "engine/resources/temp_resource_root.h"
#include "engine/template/object_template.h"
#include "support/engine_test.h"
#include "support/log_oracle.h"

using namespace bw;
using engine::Debug;
using engine::LogLevel;

using LocalAssetMgrTest = bw::test::EngineTest;

TEST_F(LocalAssetMgrTest, EachLoaderReadsItsPath) {
  bw::test::TempResourceRoot root;
  const std::string tpl = R"({"name": "T"})";
  // The loaders add folder, prefix and extension: Load_UI("MainWindow") has to find
  // ui/Win_MainWindow.json, while Load_UIPrefab adds no prefix to the name.
  root.Write("ui/Win_MainWindow.json", tpl);
  root.Write("ui/Prefab/WindowClose.json", tpl);
  root.Write("Prefab/Props/Box.json", tpl);
  root.Write("Atlas/Avatar/ceo_1.json", tpl);
  root.Write("Atlas/Anim/spin.json", tpl);
  root.Write("Atlas/Common/btn.png", bw::test::PngHeader(4, 4));
  root.Write("Sound/click.wav", bw::test::Wav(10, 8000));
  root.Write("Atlas/Icons/gem.png", bw::test::PngHeader(2, 2));
  Debug::ClearEntries();

  EXPECT_NE(LocalAssetMgr::Load_UI("MainWindow"), nullptr);
  EXPECT_NE(LocalAssetMgr::Load_UIPrefab("WindowClose"), nullptr);
  EXPECT_NE(LocalAssetMgr::Load_Prefab("Props/Box"), nullptr);
  EXPECT_NE(LocalAssetMgr::Load_Avatar("ceo_1"), nullptr);
  EXPECT_NE(LocalAssetMgr::Load_Anim("spin"), nullptr);
  EXPECT_NE(LocalAssetMgr::Load_UISprite("Common", "btn"), nullptr);
  EXPECT_NE(LocalAssetMgr::Load_Music("click"), nullptr);
  EXPECT_NE(LocalAssetMgr::Load_Asset<engine::Sprite>("Atlas/Icons", "gem"), nullptr);
  EXPECT_TRUE(Debug::Entries().empty());
}

TEST_F(LocalAssetMgrTest, EachLoaderLogsItsOwnFailure) {
  bw::test::TempResourceRoot root;
  struct Case {
    // The loaders return different pointer types, so each row reduces its result to a bool and one
    // loop can run them all.
    std::function<bool()> load;  // true when something came back
    const char* log;
  };
  // Nothing is written to the root, so every load fails. Load_UIPrefab, Load_Prefab and
  // Load_Avatar share the same wording, and only the path tells them apart.
  const Case cases[] = {
      {[] { return LocalAssetMgr::Load_UI("Gone") != nullptr; }, "Failed UIPrb_Local from ui/Win_Gone"},
      {[] { return LocalAssetMgr::Load_UIPrefab("Gone") != nullptr; },
       "Failed Load_UIPrefab from ui/Prefab/Gone"},
      {[] { return LocalAssetMgr::Load_Prefab("Props/Gone") != nullptr; },
       "Failed Load_UIPrefab from Prefab/Props/Gone"},
      {[] { return LocalAssetMgr::Load_UISprite("Common", "gone") != nullptr; },
       "Load_UISprite: sprite = Atlas/Common/gone, failed!"},
      {[] { return LocalAssetMgr::Load_Music("gone") != nullptr; }, "Failed Load_Music from Sound/gone"},
      {[] { return LocalAssetMgr::Load_Avatar("gone") != nullptr; },
       "Failed Load_UIPrefab from Atlas/Avatar/gone"},
      {[] { return LocalAssetMgr::Load_Anim("gone") != nullptr; }, "Failed Load_Anim from Atlas/Anim/gone"},
      {[] { return LocalAssetMgr::Load_Asset<engine::Sprite>("Mat", "gone") != nullptr; },
       "Failed Load_Asset from Mat/gone"},
  };
  for (const Case& c : cases) {
    Debug::ClearEntries();
    EXPECT_FALSE(c.load()) << c.log;
    test::ExpectError(c.log);
    // Exactly one entry means that the layers below the loader add no message of their own.
    ASSERT_EQ(Debug::Entries().size(), 1u) << c.log;
    EXPECT_EQ(Debug::Entries()[0].level, LogLevel::Error);
    EXPECT_EQ(Debug::Entries()[0].text, c.log);
  }
}

TEST_F(LocalAssetMgrTest, RefDataCallsBackWithTheTextOrLogs) {
  bw::test::TempResourceRoot root;
  root.Write("refdata/RefFloor.txt", "desc\nid\tgain\n1\t5\n");
  std::string got;
  int calls = 0;
  auto keep = [&](std::string_view text) {
    // Copies the characters, so the comparison later does not depend on how long the viewed text
    // lives.
    got = text;
    ++calls;
  };
  LocalAssetMgr::Load_RefData("RefFloor", keep);
  // The callback has already run when Load_RefData returns, and it receives the raw text with both
  // heading lines still in it.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(got, "desc\nid\tgain\n1\t5\n");

  Debug::ClearEntries();
  LocalAssetMgr::Load_RefData("RefNope", keep);
  // On failure the callback is not called at all, not even with empty text; the count stays at 1
  // from the first load.
  EXPECT_EQ(calls, 1);
  test::ExpectError("Failed Load_RefData from refdata/RefNope");
}

TEST_F(LocalAssetMgrTest, LoadSceneOnlyWarns) {
  Debug::ClearEntries();
  LocalAssetMgr::Load_Scene("Main");
  EXPECT_TRUE(Debug::Contains(LogLevel::Warning, "Load_Scene : Main"));
}
