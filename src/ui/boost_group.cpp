/*
 * Draws the boost cards by giving RefreshCards the card class and item type.
 */
#include "ui/boost_group.h"

#include "ui/boost_view.h"

namespace bw {

void BoostGroup::Refresh() { RefreshCards<BoostView>(ItemType::Boost); }

}  // namespace bw
