// The rating prompt over the real game: opened by the floor model's message
// for floor 2 only, yes handing over to the native rating flow once, no just
// closing; and the windows without content of their own open and close.
#include "ui/rate_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app/commands.h"
#include "core/send.h"
#include "scene/scene_game.h"
#include "ui/window_mgr.h"

namespace bw::test {
namespace {

class RateWindowTest : public SceneGame {
 protected:
  void SetUp() override {
    SceneGame::SetUp();
    app::RegisterUiCommands(console());
    ASSERT_EQ(Run("guide skip").rfind("ok", 0), 0u);
  }

  static bool IsOpen() { return WindowMgr::Instance().IsOpen("RateWindow"); }
  static int NativeRatings() {
    int n = 0;
    for (const engine::LogEntry& e : engine::Debug::Entries()) n += e.text == "ShowRate";
    return n;
  }
};

TEST_F(RateWindowTest, FloorTwoOpensThePromptAndAnyOtherFloorNothing) {
  Send::SendMsg(SendType::ShowRate, {int32_t{3}});
  EXPECT_FALSE(IsOpen());
  Send::SendMsg(SendType::ShowRate, {int32_t{2}});
  EXPECT_TRUE(IsOpen());
}

TEST_F(RateWindowTest, YesCallsTheNativeRatingOnceAndNoOnlyCloses) {
  struct Case {
    const char* button;
    int ratings;
  } cases[] = {{"btnNo", 0}, {"btnYes", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    engine::Debug::ClearEntries();
    Send::SendMsg(SendType::ShowRate, {int32_t{2}});
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(Run(std::string("tap Win_RateWindow/Root/BG/") + c.button), "ok\n");
    Frames(30);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(NativeRatings(), c.ratings);
  }
}

TEST_F(RateWindowTest, TheWindowsWithoutContentOpenAndATapBesideThemCloses) {
  for (const char* name : {"PauseWindow", "BattleWindow", "GameOverWindow"}) {
    SCOPED_TRACE(name);
    WindowMgr::Instance().OpenWindow(name);
    ASSERT_TRUE(WindowMgr::Instance().IsOpen(name));
    EXPECT_EQ(Run("tap Win_" + std::string(name) + "/EmptyClose"), "ok\n");
    Frames(30);
    EXPECT_FALSE(WindowMgr::Instance().IsOpen(name));
  }
}

}  // namespace
}  // namespace bw::test
