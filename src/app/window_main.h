// The windowed game: an SDL window on a desktop, or the offscreen driver's
// invisible one for screenshots; console commands from a script or stdin.
#pragma once

#include "app/options.h"

namespace bw::app {

int RunWindowed(const Options& options);

}  // namespace bw::app
