// `beltworks --replay FILE`: a session's recording played headless, as fast as
// the processor allows, from the same start (save, seed, screen, clock and
// language) through the same frames and input, checked at every checkpoint.
#pragma once

#include "app/options.h"

namespace bw::app {

// 0 when every checkpoint matched; 1 when the recording is refused; 3 on a divergence.
int RunReplay(const Options& options);

}  // namespace bw::app
