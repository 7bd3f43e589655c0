/*
 * Replaces the global operator new and delete with versions built on malloc and free, and counts
 * the allocations made while counting is switched on. Each operator new here passes its return
 * address to Count, which raises the total and has IsGameAllocation sort the call by address
 * range. Those ranges are filled by the first StartCounting, so no allocation is classified before
 * it. The counters are shared by all threads, while the re-entry flag is kept per thread.
 */
#include "alloc_counter.h"

#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <map>
#include <new>
#include <string_view>
#include <vector>

namespace {

struct Range {
  // Starting inverted makes an unset range hold no address and lets the first segment set both
  // ends; hi == 0 also serves as the mark for not looked up yet.
  uintptr_t lo = UINTPTR_MAX;
  uintptr_t hi = 0;
  bool Holds(uintptr_t a) const { return a >= lo && a < hi; }
};

Range gExecutable;
Range gCxxLibrary;
uintptr_t gExecutableBase = 0;

std::atomic<bool> gCounting{false};
std::atomic<int64_t> gAllocations{0};
std::atomic<int64_t> gGameAllocations{0};
bool gTraceSites = false;
// Set while the hook itself allocates (the site table), so it does not count itself.
thread_local bool tInHook = false;

constexpr int kStackDepth = 12;
using Stack = std::vector<uintptr_t>;
// Stays null unless tracing is on. StartCounting does not empty it, so the stacks add up over
// successive counting periods.
std::map<Stack, int64_t>* gSites = nullptr;

int AddExecutableSegments(dl_phdr_info* info, size_t, void*) {
  std::string_view name = info->dlpi_name ? info->dlpi_name : "";
  Range* range = nullptr;
  // The main program is reported first, with an empty name; the hi test keeps a later unnamed
  // object from replacing it.
  if (name.empty() && gExecutable.hi == 0) {
    range = &gExecutable;
    gExecutableBase = info->dlpi_addr;
  } else if (name.find("libstdc++") != std::string_view::npos) {
    range = &gCxxLibrary;
  }
  if (!range) return 0;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& segment = info->dlpi_phdr[i];
    if (segment.p_type != PT_LOAD || !(segment.p_flags & PF_X)) continue;
    uintptr_t lo = info->dlpi_addr + segment.p_vaddr;
    range->lo = std::min(range->lo, lo);
    range->hi = std::max(range->hi, lo + segment.p_memsz);
  }
  return 0;
}

// Whether the allocation whose operator new returns to `caller` was asked for
// by the executable: directly, or through C++ library code the executable called.
bool IsGameAllocation(uintptr_t caller, Stack* stack) {
  if (gExecutable.Holds(caller) && !stack) return true;
  if (!gExecutable.Holds(caller) && !gCxxLibrary.Holds(caller)) return false;
  // The 8 extra slots leave room for the hook's own frames and the C++ library's, which are
  // skipped before up to 12 are stored.
  void* frames[kStackDepth + 8];
  int depth = backtrace(frames, kStackDepth + 8);
  // Skips the hook's frames up to the caller, then the library's. With two hook frames, two
  // library frames and then the executable, it stops at index 4 and the allocation is the game's.
  int at = 0;
  while (at < depth && reinterpret_cast<uintptr_t>(frames[at]) != caller) ++at;
  while (at < depth && gCxxLibrary.Holds(reinterpret_cast<uintptr_t>(frames[at]))) ++at;
  if (at == depth || !gExecutable.Holds(reinterpret_cast<uintptr_t>(frames[at]))) return false;
  if (stack)
    for (int i = at; i < depth && static_cast<int>(stack->size()) < kStackDepth; ++i)
      stack->push_back(reinterpret_cast<uintptr_t>(frames[i]) - gExecutableBase);
  return true;
}

void Count(uintptr_t caller) {
  if (!gCounting.load(std::memory_order_relaxed) || tInHook) return;
  // Set before the stack and the table can allocate: their operator new re-enters Count, which
  // then returns at once.
  tInHook = true;
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  Stack stack;
  if (IsGameAllocation(caller, gTraceSites ? &stack : nullptr)) {
    gGameAllocations.fetch_add(1, std::memory_order_relaxed);
    if (gTraceSites) ++(*gSites)[stack];
  }
  tInHook = false;
}

void* Allocate(std::size_t size, uintptr_t caller) {
  Count(caller);
  // malloc(0) may return null, which would look like a failure here, so an empty request takes one
  // byte.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}

uintptr_t Caller(void* address) { return reinterpret_cast<uintptr_t>(address); }

}  // namespace

void* operator new(std::size_t size) { return Allocate(size, Caller(__builtin_return_address(0))); }
void* operator new[](std::size_t size) { return Allocate(size, Caller(__builtin_return_address(0))); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  Count(Caller(__builtin_return_address(0)));
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  Count(Caller(__builtin_return_address(0)));
  return std::malloc(size ? size : 1);
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace bench {

void StartCounting() {
  // One-time setup, done before counting is switched on so its own allocations stay out of the
  // totals.
  if (gExecutable.hi == 0) {
    dl_iterate_phdr(AddExecutableSegments, nullptr);
    void* warm[1];
    backtrace(warm, 1);  // loads the unwinder now rather than inside a counted allocation
    gTraceSites = std::getenv("BW_ALLOC_SITES") != nullptr;
    if (gTraceSites) gSites = new std::map<Stack, int64_t>();
  }
  gAllocations.store(0);
  gGameAllocations.store(0);
  gCounting.store(true);
}

int64_t StopCounting() {
  gCounting.store(false);
  return gAllocations.load();
}

int64_t GameAllocations() { return gGameAllocations.load(); }

void PrintGameAllocationSites(std::ostream& out, int top) {
  if (!gSites) return;
  std::vector<std::pair<int64_t, const Stack*>> sorted;
  for (const auto& [stack, count] : *gSites) sorted.emplace_back(count, &stack);
  std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (int i = 0; i < top && i < static_cast<int>(sorted.size()); ++i) {
    out << sorted[i].first << ':';
    for (uintptr_t frame : *sorted[i].second) out << " 0x" << std::hex << frame << std::dec;
    out << '\n';
  }
}

}  // namespace bench
