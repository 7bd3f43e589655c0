// The main screen's heads-up window "ui/Win_MainWindow": the top panel (new-floor
// hint, timer column, the buttons of windows still to come), the bottom panel
// (coin pile and collect button, world arrows, side buttons), the tutorial hand
// and text, and the full-screen input catcher behind them all.
#pragma once

#include "content_json.h"

namespace content {

Json MainWindowTemplate();

}  // namespace content
