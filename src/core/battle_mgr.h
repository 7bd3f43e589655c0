// The run-state gate: the frame loop does nothing until the battle starts.
#pragma once

#include "core/game_state.h"
#include "core/singleton.h"

namespace bw {

class BattleMgr : public Singleton<BattleMgr> {
 public:
  void Init() {}
  void Clear() { state = BattleState::Wait; }
  void InitMsg() {}
  void ClearMsg() {}
  void StartBattle();

  BattleState state = BattleState::Wait;
};

}  // namespace bw
