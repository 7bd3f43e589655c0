/*
 * Confirms the oldest announcement and reports what it was and how many remain.
 */
#include "actions/new_floor_actions.h"

#include <optional>
#include <string>

#include "economy/new_floor_queue.h"
#include "engine/text/number_text.h"

namespace bw::actions {

ActionResult ConfirmNewFloor() {
  using engine::ToText;
  NewFloorQueue& queue = NewFloorQueue::Instance();
  // An empty result means nothing was waiting. The queue's size is read after this call, so the
  // count is the one left after the confirmation.
  std::optional<NewFloorInfo> info = queue.OnOkClick();
  if (!info) return Unavailable("no new-floor announcement is waiting");
  return Done(0.0, std::string(info->isItem ? "product=" : "floor=") + ToText(info->Index) +
                       " waiting=" + ToText(static_cast<int32_t>(queue.Pending().size())));
}

}  // namespace bw::actions
