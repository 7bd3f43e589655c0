// A finger's tap on a screen point through the UI's event path (down, up, and
// the click), as the console's `click` and `tapworld` make it.
#pragma once

#include <string>

#include "engine/math/vector2.h"

namespace bw::app {

// Pixels from the bottom-left corner; answers the path of the UI node the
// point hits, or "nothing".
std::string TapScreen(engine::Vector2 at);

}  // namespace bw::app
