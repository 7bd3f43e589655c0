// Counts the C++ heap allocations made between StartCounting and
// StopCounting; linking it replaces the global operator new. Each allocation
// is also told apart as the game's own (called from the benchmark's executable,
// directly or through the C++ library) or another library's (the GL driver's
// compiler and SDL are C++ underneath too), since only the first is ours to fix.
#pragma once

#include <cstdint>
#include <ostream>

namespace bench {

void StartCounting();
// The allocations since StartCounting.
int64_t StopCounting();
// The game's own part of the allocations StopCounting last returned.
int64_t GameAllocations();

// With BW_ALLOC_SITES set in the environment, the game's allocations are also
// grouped by call stack; this prints the most frequent stacks as addresses
// relative to the executable's load address (`addr2line -f -C -e EXE` reads them).
void PrintGameAllocationSites(std::ostream& out, int top);

}  // namespace bench
