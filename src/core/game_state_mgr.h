// Switches the game state and opens the windows that belong to it.
#pragma once

#include "core/game_state.h"
#include "core/singleton.h"
#include "core/state_windows.h"

namespace bw {

class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  void Init() {}
  // Back to before start-up: no state yet and no windows to switch.
  void Clear() {
    curState = preState = GameState::None;
    windows_ = {};
  }
  void SwitchState(GameState state);

  GameState curState = GameState::None;
  GameState preState = GameState::None;

  void SetWindowHooks(StateWindowHooks hooks) { windows_ = std::move(hooks); }

 private:
  StateWindowHooks windows_;
};

}  // namespace bw
