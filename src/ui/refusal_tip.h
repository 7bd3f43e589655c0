// A refused player action shows the control's refusal as a toast; a silent
// refusal (empty text) shows nothing.
#pragma once

#include "actions/action_result.h"

namespace bw {

void ShowRefusal(const actions::ActionResult& result);

}  // namespace bw
