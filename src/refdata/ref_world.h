// A world: a run of consecutive factories. Its name comes from the column headed "MapName".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/ref_row.h"

namespace bw {

class RefWorld : public RefRow<RefWorld> {
 public:
  static constexpr std::string_view kClassName = "RefWorld";

  int32_t Index = 0;
  int32_t WorldID = 0;
  std::string WorldName;
  int32_t StartFactory = 0;
  int32_t EndFactory = 0;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
