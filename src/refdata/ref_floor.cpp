#include "refdata/ref_floor.h"

namespace bw {

void RefFloor::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  FloorID = GetInt("FloorID");
  Factory = GetInt("Factory");
  GrindRate = GetInt("GrindRate");
  // Whole numbers only: the cell is read as an integer.
  UnlockTime = static_cast<float>(GetInt("UnlockTime"));
  AttackBase = GetInt("AttackBase");
  AttackMul = GetInt("AttackMul");
}

}  // namespace bw
