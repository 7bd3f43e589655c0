// A day of the daily sign-in and the cash it pays.
#pragma once

#include <cstdint>
#include <string_view>

#include "refdata/ref_row.h"
#include "refdata/reward_type.h"

namespace bw {

class RefSign : public RefRow<RefSign> {
 public:
  static constexpr std::string_view kClassName = "RefSign";

  int32_t Day = 0;
  bw::RewardType RewardType = bw::RewardType{};
  int32_t RewardNum = 0;

  std::string_view GetFirstKeyName() const override { return "Day"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
