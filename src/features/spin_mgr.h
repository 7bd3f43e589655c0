// The spin wheel's rows and the weighted draw of its prize.
#pragma once

#include <cstdint>
#include <vector>

#include "core/singleton_mono_behavior.h"
#include "features/spin_info.h"

namespace bw {

class SpinMgr : public SingletonMonoBehavior<SpinMgr> {
 public:
  std::vector<SpinInfo> infoList;  // one per spin row, in table order
  int32_t totalProbability = 0;

  void Init();
  void InitMsg() {}
  // Drops the rows, so the next Init reads the table again.
  void Clear();
  void ClearMsg() {}

  // The Index of the prize row, drawn by weight.
  int32_t GetSpinIndex() const;
  // The row a draw of r (1..totalProbability) lands on: the first whose running
  // weight reaches r, else the last row (all weights 0), else 0 (no rows).
  int32_t IndexForDraw(int32_t r) const;
  // The first entry with that Index; null when there is none.
  const SpinInfo* GetSpinInfo(int32_t index) const;
};

}  // namespace bw
