// How a console command that stands for a player's control prints its action's
// answer: "ok ..." with what it did, "refused: ..." with the control's own
// refusal, or "error: ..." when the control is not there at all.
#pragma once

#include "actions/action_result.h"
#include "app/console.h"

namespace bw::app {

void Answer(Console& c, const actions::ActionResult& result);

}  // namespace bw::app
