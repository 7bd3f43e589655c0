/*
 * Keeps the current and previous game state and, on each switch, closes the window groups and
 * opens the windows of the new state through CoreHooks. Launch drives it from Loading to Main, and
 * LoadSceneMgr switches through it too. The name functions turn state values into text.
 */
#include "core/game_state_mgr.h"

#include <string>

#include "core/battle_mgr.h"
#include "core/core_hooks.h"
#include "engine/log/debug.h"

namespace bw {

using engine::Debug;

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::None:
      return "None";
    case GameState::Loading:
      return "Loading";
    case GameState::Main:
      return "Main";
    case GameState::Battle:
      return "Battle";
    case GameState::GameOver:
      return "GameOver";
  }
  // Reached only by a value outside the enumerators, such as an integer 7 cast to the type.
  return "Undefined";
}

const char* BattleStateName(BattleState state) {
  switch (state) {
    case BattleState::Wait:
      return "Wait";
    case BattleState::Game:
      return "Game";
    case BattleState::Pause:
      return "Pause";
    case BattleState::WaitRevive:
      return "WaitRevive";
    case BattleState::GameOver:
      return "GameOver";
  }
  return "Undefined";
}

void GameStateMgr::SwitchState(GameState state) {
  if (state == curState) Debug::LogError("The Same State, Please Check Code");
  // Both fields change before any hook runs, so a window opened below already reads the new state.
  preState = curState;
  curState = state;
  // Groups 0..4, one per named game state; windows outside them stay open.
  constexpr int kStateCount = 5;
  if (CoreHooks::closeGroupWindow)
    for (int group = 0; group < kStateCount; ++group) CoreHooks::closeGroupWindow(group);
  auto open = [](std::string_view name) {
    if (CoreHooks::openWindow) CoreHooks::openWindow(name);
  };
  switch (state) {
    case GameState::None:
      break;
    case GameState::Loading:
      open("LoadingWindow");
      break;
    case GameState::Main:
      open("MainWindow");
      open("TopDataWindow");
      // Opens the frame loop's gate: Launch::Update returns early until the battle state is Game.
      BattleMgr::Instance().StartBattle();
      break;
    case GameState::Battle:
      open("BattleWindow");
      break;
    case GameState::GameOver:
      open("GameOverWindow");
      break;
    default:
      Debug::LogError("Undefined:" + std::to_string(static_cast<int32_t>(state)));
      break;
  }
}

}  // namespace bw
