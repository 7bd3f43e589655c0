// The game's top-level state and the run-state gate of the frame loop.
#pragma once

#include <cstdint>

namespace bw {

enum class GameState : int32_t { None = 0, Loading = 1, Main = 2, Battle = 3, GameOver = 4 };
enum class BattleState : int32_t { Wait = 0, Game = 1, Pause = 2, WaitRevive = 3, GameOver = 4 };

const char* GameStateName(GameState state);
const char* BattleStateName(BattleState state);

}  // namespace bw
