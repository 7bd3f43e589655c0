// An income boost: its multiplier and its duration in seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/boost_type.h"
#include "refdata/ref_row.h"

namespace bw {

class RefBoost : public RefRow<RefBoost> {
 public:
  static constexpr std::string_view kClassName = "RefBoost";

  int32_t Index = 0;
  bw::BoostType BoostType = bw::BoostType{};
  float Multiple = 0;
  int32_t Time = 0;
  std::string IconStr;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
