// A message box of the desktop, for what the player must read before the game
// stops without a window of its own.
#pragma once

#include <string>

namespace bw::platform {

// Waits until the player closes it; does nothing where no box can be shown.
void ShowErrorBox(const std::string& title, const std::string& text);

}  // namespace bw::platform
