// A slot of the spin wheel and its weight in the draw.
#pragma once

#include <cstdint>
#include <string_view>

#include "refdata/ref_row.h"
#include "refdata/reward_type.h"

namespace bw {

class RefSpin : public RefRow<RefSpin> {
 public:
  static constexpr std::string_view kClassName = "RefSpin";

  int32_t Index = 0;
  bw::RewardType RewardType = bw::RewardType{};
  int32_t Value = 0;
  int32_t Probability = 0;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
