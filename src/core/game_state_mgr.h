// Switches the game state and opens the windows that belong to it.
#pragma once

#include "core/game_state.h"
#include "core/singleton.h"

namespace bw {

class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  void Init() {}
  // Back to before start-up: no state yet.
  void Clear() { curState = preState = GameState::None; }
  void SwitchState(GameState state);

  GameState curState = GameState::None;
  GameState preState = GameState::None;
};

}  // namespace bw
