// A factory's scene: MapName names its object template.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/ref_row.h"

namespace bw {

class RefMap : public RefRow<RefMap> {
 public:
  static constexpr std::string_view kClassName = "RefMap";

  int32_t Index = 0;
  std::string MapName;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
