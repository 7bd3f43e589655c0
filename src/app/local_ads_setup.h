// The desktop's ad service: the local simulator, timed for the way this run
// plays (a watched countdown on a card of the game's tips in a window, the
// next frame headless).
#pragma once

#include "app/options.h"

namespace bw::app {

void InstallLocalAds(const Options& options);

}  // namespace bw::app
