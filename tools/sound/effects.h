// The game's sound effects, each a short mono sound under its resource name.
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace sound {

struct Effect {
  std::string name;  // the file's stem under Sound/
  Samples samples;   // normalised to its peak
};

std::vector<Effect> Effects();

}  // namespace sound
