/*
 * Boots the Launch component with recording steps in place of the game's own and checks the order
 * in which things happen. Steps, save messages, preference flushes and pause calls all append to
 * one events list, so their relative order is visible. SetUp installs the store, the save handler
 * and the steps; a test then calls Boot, usually clears the list, and triggers a frame, a focus
 * change or a quit. The last test drives the game state manager directly, without booting.
 */
#include "core/launch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/battle_mgr.h"
#include "core/core_hooks.h"
#include "core/game_state_mgr.h"
#include "core/send.h"
#include "core/start_up.h"
#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"
#include "support/log_oracle.h"

using namespace bw;
using engine::Debug;

namespace {

// Global because the step tables below are constexpr and hold lambdas without captures, which
// cannot reach a fixture member. SetUp empties it for each test.
std::vector<std::string> events;

// Records flushes in the same list as the bus messages and the steps, so their order shows.
class RecordingStore : public engine::MemoryPrefStore {
 public:
  bool Flush() override {
    events.push_back("flush");
    return true;
  }
};

struct SaveSpy {
  void OnSaveGame(Payload) { events.push_back("SaveGame"); }
};

void Record(const char* what) {
  events.push_back(std::string(what) + " in " + GameStateName(GameStateMgr::Instance().curState));
}

// Every list of the order records itself with the game state it runs in.
constexpr StartUpStep kBasic[] = {{"basic", [] { Record("basic"); }}};
constexpr StartUpStep kTables[] = {{"tables", [] { Record("tables"); }}};
// Two steps in one list show that a list runs front to back, not just that the lists follow each
// other.
constexpr StartUpStep kLogic[] = {{"first", [] { Record("first"); }}, {"second", [] { Record("second"); }}};
constexpr StartUpStep kView[] = {{"view", [] { Record("view"); }}};
// The per-frame steps record a bare name, since what decides whether they run is the battle state
// and not the game state.
constexpr StartUpStep kFrame[] = {{"frame", [] { events.push_back("frame"); }}};
constexpr StartUpStep kViewFrame[] = {{"viewFrame", [] { events.push_back("viewFrame"); }}};
constexpr StartUpStep kAfterFrame[] = {{"afterFrame", [] { events.push_back("afterFrame"); }}};
// One step serves both directions: true is recorded as pause, false as resume. Start-up calls it
// with false, which is why a boot ends in resume.
constexpr PauseStep kPause[] = {{"pause", [](bool pause) { events.push_back(pause ? "pause" : "resume"); }}};

class LaunchTest : public test::GameTest {
 protected:
  void SetUp() override {
    events.clear();
    // Has to be in place before Boot, or the flushes would go to another store and be missing from
    // events.
    engine::PrefStore::Install(std::make_unique<RecordingStore>());
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Bind<&SaveSpy::OnSaveGame>(&spy));
    StartUp::Install({.basic = kBasic,
                      .tables = kTables,
                      .logic = kLogic,
                      .view = kView,
                      .frame = kFrame,
                      .viewFrame = kViewFrame,
                      .afterFrame = kAfterFrame,
                      .pause = kPause});
  }
  // The spy is this fixture's: the next test's bus must not call it.
  void TearDown() override {
    // A newly built callback removes the one from SetUp because callbacks are equal when target
    // and method are.
    Send::UnregisterMsg(SendType::SaveGame, BroadcastCallBack::Bind<&SaveSpy::OnSaveGame>(&spy));
    GameTest::TearDown();
  }
  // Start-up has run completely when this returns. It is kept out of SetUp so that a test can look
  // at the state before booting.
  void Boot() { engine::GameObject::Create("Launch")->AddComponent<Launch>(); }
  SaveSpy spy;
};

}  // namespace

TEST_F(LaunchTest, StartUpRunsTheInstalledOrderAndReachesMainWithTheBattleRunning) {
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
  Boot();
  // The tables load behind the loading window; a returning player is offered the time away last.
  EXPECT_EQ(events, (std::vector<std::string>{"basic in None", "tables in Loading", "first in Loading",
                                              "second in Loading", "view in Loading", "resume"}));
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
  EXPECT_TRUE(Debug::Contains(" ZubFrameWork Version:0.2.8"));
}

TEST_F(LaunchTest, FrameStepsRunOnlyWhileTheBattleRunsButTheAfterFrameStepAlways) {
  Boot();
  events.clear();
  // Boot leaves the battle in Game, so the waiting case has to be set by hand.
  BattleMgr::Instance().state = BattleState::Wait;
  engine::Scene::Current().RunFrame(1.0f / 60);
  EXPECT_EQ(events, std::vector<std::string>{"afterFrame"});
  events.clear();
  BattleMgr::Instance().state = BattleState::Game;
  engine::Scene::Current().RunFrame(1.0f / 60);
  EXPECT_EQ(events, (std::vector<std::string>{"frame", "viewFrame", "afterFrame"}));
}

TEST_F(LaunchTest, FocusLossSavesAndQuitPausesFirst) {
  Boot();
  events.clear();
  // Gaining focus records nothing. Losing it sends SaveGame before the flush, so whatever the
  // handlers store is included in that flush.
  engine::Application::NotifyFocus(true);
  EXPECT_TRUE(events.empty());
  engine::Application::NotifyFocus(false);
  EXPECT_EQ(events, (std::vector<std::string>{"SaveGame", "flush"}));
  events.clear();
  engine::Application::NotifyQuit();
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "SaveGame", "flush"}));
}

TEST_F(LaunchTest, QuittingFromTheBackgroundDoesNotPauseTwice) {
  Boot();
  events.clear();
  // Pausing alone does not save. The resume in between shows that the paused state is tracked both
  // ways; the application is paused again when it quits, so quitting adds only the save and the
  // flush.
  engine::Application::SetPaused(true);
  engine::Application::SetPaused(false);
  engine::Application::SetPaused(true);
  engine::Application::NotifyQuit();
  EXPECT_EQ(events, (std::vector<std::string>{"pause", "resume", "pause", "SaveGame", "flush"}));
}

TEST_F(LaunchTest, SwitchingToTheSameStateLogsAndReopensItsWindows) {
  std::vector<std::string> windows;
  CoreHooks::closeGroupWindow = [&](int group) { windows.push_back("close " + std::to_string(group)); };
  CoreHooks::openWindow = [&](std::string_view name) { windows.push_back("open " + std::string(name)); };
  GameStateMgr& mgr = GameStateMgr::Instance();
  // Reaches Main first, so that the second call is a switch to the current state. Only the windows
  // of that second call are kept.
  mgr.SwitchState(GameState::Main);
  windows.clear();
  mgr.SwitchState(GameState::Main);
  test::ExpectError("The Same State, Please Check Code");
  EXPECT_EQ(windows, (std::vector<std::string>{"close 0", "close 1", "close 2", "close 3", "close 4",
                                               "open MainWindow", "open TopDataWindow"}));
  // The repeated switch is carried out in full: the previous state becomes Main as well, and the
  // battle is running.
  EXPECT_EQ(mgr.preState, GameState::Main);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);

  windows.clear();
  // A value without a case of its own still closes groups 0 to 4 before the error is logged.
  mgr.SwitchState(static_cast<GameState>(7));
  test::ExpectError("Undefined:7");
  EXPECT_EQ(windows.size(), 5u);  // the groups were closed, nothing opened
}
