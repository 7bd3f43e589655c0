// A unit suffix: row k is shown after amounts written in multiples of 1000^(k+1).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/ref_row.h"

namespace bw {

class RefUnits : public RefRow<RefUnits> {
 public:
  static constexpr std::string_view kClassName = "RefUnits";

  int32_t UnitsID = 0;
  std::string Part;

  std::string_view GetFirstKeyName() const override { return "UnitsID"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
