// The windows with no behaviour of their own beyond the window base: their
// layer, animation, mask and close area come from their templates. The game
// never pauses, and no state of the game enters a battle or a game over, so
// none of them shows in play.
#pragma once

#include "ui/base_window_wrapper.h"

namespace bw {

class PauseWindow : public BaseWindowWrapper<PauseWindow> {};

class BattleWindow : public BaseWindowWrapper<BattleWindow> {};

class GameOverWindow : public BaseWindowWrapper<GameOverWindow> {};

}  // namespace bw
