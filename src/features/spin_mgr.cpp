/*
 * Builds the wheel from the spin table and draws a prize by weight. Init sums the weights while
 * filling the list, and GetSpinIndex draws up to that sum.
 */
#include "features/spin_mgr.h"

#include "economy/tool_mgr.h"
#include "refdata/ref_spin.h"

namespace bw {

void SpinMgr::Init() {
  Clear();
  for (const auto& entry : RefSpin::cacheMap) {
    infoList.emplace_back(entry.row.get());
    totalProbability += entry.row->Probability;
  }
}

void SpinMgr::Clear() {
  infoList.clear();
  totalProbability = 0;
}

int32_t SpinMgr::GetSpinIndex() const { return IndexForDraw(ToolMgr::RangeWithMax(1, totalProbability)); }

int32_t SpinMgr::IndexForDraw(int32_t r) const {
  int64_t sum = 0;
  for (const SpinInfo& info : infoList) {
    sum += info.refSpin->Probability;
    // With weights 10, 30 and 60, a draw of 10 takes the first row, 11 the second and 41 the
    // third.
    if (r <= sum) return info.refSpin->Index;
  }
  return infoList.empty() ? 0 : infoList.back().refSpin->Index;
}

const SpinInfo* SpinMgr::GetSpinInfo(int32_t index) const {
  for (const SpinInfo& info : infoList)
    if (info.refSpin->Index == index) return &info;
  return nullptr;
}

}  // namespace bw
