// A floor: FloorID mod 10 is its place in its factory (0 for 10). UnlockTime is in whole minutes and read as
// an integer, so a cell like "2.5" reads 0.
#pragma once

#include <cstdint>
#include <string_view>

#include "refdata/ref_row.h"

namespace bw {

class RefFloor : public RefRow<RefFloor> {
 public:
  static constexpr std::string_view kClassName = "RefFloor";

  int32_t FloorID = 0;
  int32_t Factory = 0;
  int32_t GrindRate = 0;
  float UnlockTime = 0;
  int32_t AttackBase = 0;
  int32_t AttackMul = 0;

  std::string_view GetFirstKeyName() const override { return "FloorID"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
