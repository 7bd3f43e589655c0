// The animator controllers of the templates: the arm's "ProcessScale" (one
// ProduceActionEvent per run), the machines' one-second cycles (one
// ProcessActionEvent per cycle where the machine processes by its clip), and
// the box, hit mark and door clips.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "content_json.h"

namespace content {

// Resource path ("Anim/Press") and controller, for every controller.
std::vector<std::pair<std::string, Json>> AnimControllers();

}  // namespace content
