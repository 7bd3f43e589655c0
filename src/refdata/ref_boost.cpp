/*
 * Fills a boost row; the type cell may hold a value's name in any letter case or its number.
 */
#include "refdata/ref_boost.h"

namespace bw {

void RefBoost::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  BoostType = GetEnum<bw::BoostType>("BoostType");
  Multiple = GetFloat("Multiple");
  Time = GetInt("Time");
  IconStr = GetString("IconStr");
}

}  // namespace bw
