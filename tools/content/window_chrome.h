// The parts every pop-up window of the main screen shares: the dimmed
// backdrop, the cream panel with its orange title banner and a round close
// button on the panel's corner.
#pragma once

#include <string_view>

#include "ui_nodes.h"

namespace content {

extern const Json kInk;    // dark text on the cream panel
extern const Json kMuted;  // secondary text on the cream panel

// The window's root over the whole screen, with its settings and its class.
Json PopUpWindow(std::string_view name, std::string_view windowClass);
// The cream panel filling its parent, with the banner at its top.
Json PanelBackground(std::string_view title);
Json CloseButton();

}  // namespace content
