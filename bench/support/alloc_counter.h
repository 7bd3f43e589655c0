// Counts the C++ heap allocations made between StartCounting and
// StopCounting; linking it replaces the global operator new.
#pragma once

#include <cstdint>

namespace bench {

void StartCounting();
// The allocations since StartCounting.
int64_t StopCounting();

}  // namespace bench
