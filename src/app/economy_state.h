// The economy's keys of the console's `state` line.
#pragma once

#include "app/console.h"

namespace bw::app {

// Currencies, guide, world, factories with their arm and floors, income and boosts.
void AddEconomyState(Console& console);

}  // namespace bw::app
