// A product level: Count is the progress it needs to level up, Star the stars paid when it is packed, read as
// an integer.
#pragma once

#include <cstdint>
#include <string_view>

#include "refdata/ref_row.h"

namespace bw {

class RefProduct : public RefRow<RefProduct> {
 public:
  static constexpr std::string_view kClassName = "RefProduct";

  int32_t ID = 0;
  int32_t Level = 0;
  int32_t Count = 0;
  double Star = 0;

  std::string_view GetFirstKeyName() const override { return "ID"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
