#include "core/launch.h"

#include <clocale>

#include "core/battle_mgr.h"
#include "core/co_delegator.h"
#include "core/crash_call_back.h"
#include "core/game_state_mgr.h"
#include "core/local_save.h"
#include "core/send.h"
#include "core/sound_mgr.h"
#include "core/start_up.h"
#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/native/platform_settings.h"
#include "engine/pathfinding/grid_graph.h"
#include "engine/scene/application.h"
#include "engine/scene/time.h"

namespace bw {

using engine::Debug;

namespace {

void RunSteps(std::span<const StartUpStep> steps) {
  for (const StartUpStep& step : steps) step.run();
}

// The tables load in one go; the routine form lets start-up wait for them the
// same way whether they finish at once or over frames.
engine::Routine LoadTables() {
  RunSteps(StartUp::Order().tables);
  co_return;
}

void RunPauseSteps(bool pause) {
  for (const PauseStep& step : StartUp::Order().pause) step.run(pause);
}

}  // namespace

void Launch::AwakeSingleton() {
  Debug::Log("Launch start");
  Debug::Log(" ZubFrameWork Version:0.2.8");
  // Number texts are written by our own invariant helpers; this keeps any
  // library that does consult the C locale on "." as well.
  std::setlocale(LC_NUMERIC, "C");
  engine::PlatformSettings::SetNeverSleep(true);
  engine::PlatformSettings::SetVSyncCount(1);
  Util::AddMissingComponent<CoDelegator>(&gameObject());
  Util::AddMissingComponent<SoundMgr>(&gameObject());
  focusListener_ = engine::Application::focusChanged().Add([this](bool focus) { OnApplicationFocus(focus); });
  pauseListener_ = engine::Application::pauseChanged().Add([this](bool pause) { OnApplicationPause(pause); });
  quitListener_ = engine::Application::quitting().Add([this] { OnApplicationQuit(); });
}

void Launch::OnEnable() {
  if (clientStarted_) return;
  clientStarted_ = true;
  CoDelegator::Instance().StartCoroutine(InitClient(), "InitClient");
}

void Launch::OnDestroy() {
  engine::Application::focusChanged().Remove(focusListener_);
  engine::Application::pauseChanged().Remove(pauseListener_);
  engine::Application::quitting().Remove(quitListener_);
}

engine::Routine Launch::InitClient() {
  RunSteps(StartUp::Order().basic);
  GameStateMgr::Instance().SwitchState(GameState::Loading);
  co_await LoadTables();
  InitLogic();
}

void Launch::InitLogic() {
  RunSteps(StartUp::Order().logic);
  InitView();
  GameStateMgr::Instance().SwitchState(GameState::Main);
  // A returning player is offered what the factories earned since the last run.
  RunPauseSteps(false);
}

void Launch::InitView() {
  RunSteps(StartUp::Order().view);
  // Scanned once, after the factory scene (and its obstacles) is built.
  if (!astar) astar = engine::GridGraph::Active();
  if (astar)
    astar->Scan();
  else
    Debug::LogWarning("Launch: no path-finding grid to scan");
}

void Launch::Update() {
  if (BattleMgr::Instance().state != BattleState::Game) return;
  RunSteps(StartUp::Order().frame);
  UpdateView();
}

void Launch::UpdateView() { RunSteps(StartUp::Order().viewFrame); }

void Launch::LateUpdate() {
  RunSteps(StartUp::Order().afterFrame);
  // Our addition: the store commits on its own every few seconds of play, so a
  // killed process loses at most those seconds. The save message writes first
  // what the managers hold in memory (coin piles, boost and offline stamps,
  // achievement progress), so each commit is one moment of the game.
  LocalSave::Tick(engine::Time::unscaledDeltaTime(), [] { Send::SendMsg(SendType::SaveGame); });
}

void Launch::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) Save();
}

void Launch::OnApplicationPause(bool pause) { RunPauseSteps(pause); }

// The pause stamp is taken before the final save so that it reaches the disk;
// quitting from the background keeps the stamp of the pause, when the time away began.
void Launch::OnApplicationQuit() {
  if (!engine::Application::isPaused()) RunPauseSteps(true);
  Save();
}

void Launch::Save() {
  Send::SendMsg(SendType::SaveGame);
  LocalSave::SaveAll();
}

}  // namespace bw
