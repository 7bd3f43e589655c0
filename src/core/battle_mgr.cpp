#include "core/battle_mgr.h"

namespace bw {

// The player model's own StartBattle does nothing, so it is not called.
void BattleMgr::StartBattle() { state = BattleState::Game; }

}  // namespace bw
