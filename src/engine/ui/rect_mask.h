// Clips the drawing and the hit test of everything below the node to the
// node's rectangle (scroll view viewports). Nested masks intersect. Masks are
// rectangles in their canvas's plane: a mask turned within that plane clips
// to its bounding box.
#pragma once

#include "engine/scene/component.h"

namespace bw::engine {

class RectMask : public Component {};

}  // namespace bw::engine
