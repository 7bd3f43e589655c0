// The headless game: no window, fixed frames, commands from a script or stdin.
#pragma once

#include "app/options.h"

namespace bw::app {

int RunHeadless(const Options& options);

}  // namespace bw::app
