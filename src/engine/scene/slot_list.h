// Records kept in a vector whose freed slots are reused, so handles stay small
// indices and a steady state allocates nothing.
#pragma once

#include <cstdint>
#include <vector>

namespace bw::engine {

template <class Record>
uint32_t AcquireSlot(std::vector<Record>& records, std::vector<uint32_t>& freeSlots) {
  if (!freeSlots.empty()) {
    uint32_t slot = freeSlots.back();
    freeSlots.pop_back();
    return slot;
  }
  records.emplace_back();
  return static_cast<uint32_t>(records.size() - 1);
}

}  // namespace bw::engine
