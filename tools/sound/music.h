// The calm music loop: soft pads, a round bass and a music-box arpeggio over
// sixteen bars, stereo. It fades to silence at its end and rises from
// silence at its start, so the seam of the loop is never heard.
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
