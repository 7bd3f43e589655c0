/*
 * Switches the game state and plays the loading cut scene on a light window fixture, then reads
 * which windows are open. The list of open windows is compared in full, so both its members and
 * their order count.
 */
#include "core/game_state_mgr.h"
#include "support/log_oracle.h"
#include "ui/loading_window.h"
#include "window_fixture.h"

using namespace bw;
using bw::test::AWindow;

namespace {

class StateWindowsTest : public bw::test::WindowFixture {};

}  // namespace

TEST_F(StateWindowsTest, SwitchingStatesOpensAndClosesTheStateWindows) {
  // The window's settings are written before it opens, since its group decides whether a state
  // switch closes it.
  WriteWindow("AWindow", R"("group": 7)");
  WindowMgr::Instance().OpenWindow<AWindow>();
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  EXPECT_TRUE(LoadingWindow::Instance()->hasOpen);
  EXPECT_EQ(WindowMgr::Instance().openList, (std::vector<std::string>{"AWindow", "LoadingWindow"}));

  GameStateMgr::Instance().SwitchState(GameState::Main);
  // The main screen shows the current factory's pile, and this fixture loads no factories.
  bw::test::ExpectError("FactoryInfo is null: 1");
  EXPECT_FALSE(LoadingWindow::Instance()->hasOpen);
  EXPECT_TRUE(AWindow::Instance()->hasOpen) << "group 7 lies outside the state groups";
  // AWindow keeps its place at the front, and the main state's two windows follow it.
  EXPECT_EQ(WindowMgr::Instance().openList,
            (std::vector<std::string>{"AWindow", "MainWindow", "TopDataWindow"}));
}

TEST_F(StateWindowsTest, CutSceneCoversForOneSecond) {
  LoadingWindow::CutScene();
  LoadingWindow* loading = LoadingWindow::Instance();
  EXPECT_TRUE(loading->hasOpen);
  EXPECT_EQ(loading->transform().parent()->gameObject().name(), "SystemPanel");
  // The two runs bracket the second: the cover is still there after 55 frames and gone after 65,
  // with sixty frames to a second.
  RunFrames(55);
  EXPECT_TRUE(loading->hasOpen);
  RunFrames(10);
  EXPECT_FALSE(loading->hasOpen);
  EXPECT_FALSE(loading->gameObject().activeSelf());
}
