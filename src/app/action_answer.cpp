/*
 * Turns an action's status into one answer line, where a refusal is kept apart from an error by
 * its own prefix.
 */
#include "app/action_answer.h"

#include <ostream>

namespace bw::app {

void Answer(Console& c, const actions::ActionResult& result) {
  switch (result.status) {
    case actions::ActionStatus::Ok:
      return c.Ok(result.text);
    case actions::ActionStatus::Refused:
      c.out() << "refused: " << result.text << '\n';
      return;
    case actions::ActionStatus::Unavailable:
      return c.Error(result.text);
  }
}

}  // namespace bw::app
