/*
 * Fills a unit suffix row after the base has the cells.
 */
#include "refdata/ref_units.h"

namespace bw {

void RefUnits::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  UnitsID = GetInt("UnitsID");
  Part = GetString("Part");
}

}  // namespace bw
