/*
 * Fills the group with one TimeWarpView per TimeWarp item.
 */
#include "ui/time_warp_group.h"

#include "ui/time_warp_view.h"

namespace bw {

void TimeWarpGroup::Refresh() { RefreshCards<TimeWarpView>(ItemType::TimeWarp); }

}  // namespace bw
