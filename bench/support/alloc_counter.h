// Counts the C++ heap allocations made while counting is on: linking this
// replaces the global operator new of the benchmark executable.
#pragma once

#include <cstdint>

namespace bench {

void StartCountingAllocations();
// Stops counting; the allocations since the start.
int64_t StopCountingAllocations();

}  // namespace bench
