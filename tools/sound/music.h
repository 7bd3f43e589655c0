// The calm music loop: soft pads, a round bass and a music-box arpeggio over
// sixteen bars, stereo. Its end runs seamlessly into its start.
#pragma once

#include "synth.h"

namespace sound {

struct Stereo {
  Samples left;
  Samples right;
};

// Normalised to `peak` (linear); both channels are exactly one loop long.
Stereo MusicLoop(double peak);

}  // namespace sound
