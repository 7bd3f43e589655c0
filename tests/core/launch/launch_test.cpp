#include "core/launch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/battle_mgr.h"
#include "core/game_state_mgr.h"
#include "core/send.h"
#include "core/start_up.h"
#include "engine/log/debug.h"
#include "engine/prefs/memory_pref_store.h"
#include "engine/scene/application.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "support/game_test.h"

using namespace bw;
using engine::Debug;

namespace {

std::vector<std::string> events;

// Records flushes in the same list as the bus messages, so their order shows.
class RecordingStore : public engine::MemoryPrefStore {
 public:
  bool Flush() override {
    events.push_back("flush");
    return true;
  }
};

struct SaveSpy {
  void OnSaveGame(Payload) { events.push_back("SaveGame"); }
  void OnSecond(Payload) { events.push_back("RefreshSecondTime"); }
};

class LaunchTest : public test::GameTest {
 protected:
  void SetUp() override {
    events.clear();
    engine::PrefStore::Install(std::make_unique<RecordingStore>());
    Send::RegisterMsg(SendType::SaveGame, BroadcastCallBack::Bind<&SaveSpy::OnSaveGame>(&spy));
    Send::RegisterMsg(SendType::RefreshSecondTime, BroadcastCallBack::Bind<&SaveSpy::OnSecond>(&spy));
  }
  // The spy is this fixture's: the next test's bus must not call it.
  void TearDown() override {
    Send::UnregisterMsg(SendType::SaveGame, BroadcastCallBack::Bind<&SaveSpy::OnSaveGame>(&spy));
    Send::UnregisterMsg(SendType::RefreshSecondTime, BroadcastCallBack::Bind<&SaveSpy::OnSecond>(&spy));
    GameTest::TearDown();
  }
  void Boot() { engine::GameObject::Create("Launch")->AddComponent<Launch>(); }
  SaveSpy spy;
};

}  // namespace

TEST_F(LaunchTest, StartUpReachesMainWithTheBattleRunning) {
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Wait);
  Boot();
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  EXPECT_EQ(GameStateMgr::Instance().preState, GameState::Loading);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
  EXPECT_TRUE(Debug::Contains(" ZubFrameWork Version:0.2.8"));
}

TEST_F(LaunchTest, ManagersInitialiseInTheBindingOrder) {
  // The whole order start-up must keep; managers not built yet are simply absent.
  const std::vector<std::string> binding = {
      "LanguageMgr", "ObjectPool", "BattleMgr", "GradeMgr", "CurrencyMgr", "TimeMgr",
      "OfflineMgr",  "GuideMgr",   "ColorMgr",  "ScoreMgr", "RateMgr",     "AchievementMgr",
      "MissionMgr",  "UpgradeMgr", "CEOMgr",    "TipMgr",   "BoostMgr",    "ShopMgr",
      "FactoryMgr",  "SpinMgr",    "FxMgr",     "TaskMgr",  "SignMgr",     "SettingsMgr"};
  size_t next = 0;
  for (const StartUpStep& step : StartUp::LogicSteps()) {
    while (next < binding.size() && binding[next] != step.name) ++next;
    ASSERT_LT(next, binding.size()) << step.name << " is out of order or unknown";
    ++next;
  }
  const std::vector<std::string> frameOrder = {"BoostMgr", "FactoryMgr", "TipMgr", "TimeMgr"};
  next = 0;
  for (const StartUpStep& step : StartUp::FrameSteps()) {
    while (next < frameOrder.size() && frameOrder[next] != step.name) ++next;
    ASSERT_LT(next, frameOrder.size()) << step.name << " is out of order or unknown";
    ++next;
  }
}

TEST_F(LaunchTest, FrameLoopRunsOnlyWhileTheBattleRuns) {
  Boot();
  BattleMgr::Instance().state = BattleState::Wait;
  for (int i = 0; i < 120; ++i) engine::Scene::Current().RunFrame(1.0f / 60);
  EXPECT_TRUE(events.empty());
  BattleMgr::Instance().state = BattleState::Game;
  engine::Scene::Current().RunFrame(1.0f / 60);
  EXPECT_EQ(events, std::vector<std::string>{"RefreshSecondTime"});
}

TEST_F(LaunchTest, FocusLossAndQuitSaveThenFlushButRegainDoesNothing) {
  Boot();
  engine::Application::NotifyFocus(true);
  EXPECT_TRUE(events.empty());
  engine::Application::NotifyFocus(false);
  EXPECT_EQ(events, (std::vector<std::string>{"SaveGame", "flush"}));
  events.clear();
  engine::Application::NotifyQuit();
  EXPECT_EQ(events, (std::vector<std::string>{"SaveGame", "flush"}));
}

TEST_F(LaunchTest, SwitchingToTheSameStateLogsAndReopensItsWindows) {
  std::vector<std::string> windows;
  GameStateMgr::Instance().SetWindowHooks(
      {[&](int group) { windows.push_back("close " + std::to_string(group)); },
       [&](std::string_view name) { windows.push_back("open " + std::string(name)); }});
  GameStateMgr& mgr = GameStateMgr::Instance();
  mgr.SwitchState(GameState::Main);
  windows.clear();
  mgr.SwitchState(GameState::Main);
  EXPECT_TRUE(Debug::Contains(engine::LogLevel::Error, "The Same State, Please Check Code"));
  EXPECT_EQ(windows, (std::vector<std::string>{"close 0", "close 1", "close 2", "close 3", "close 4",
                                               "open MainWindow", "open TopDataWindow"}));
  EXPECT_EQ(mgr.preState, GameState::Main);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);

  windows.clear();
  mgr.SwitchState(static_cast<GameState>(7));
  EXPECT_TRUE(Debug::Contains(engine::LogLevel::Error, "Undefined:7"));
  EXPECT_EQ(windows.size(), 5u);  // the groups were closed, nothing opened
}
