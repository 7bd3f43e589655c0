/*
 * Fills a wheel slot by column name, after handing the cells to the base.
 */
#include "refdata/ref_spin.h"

namespace bw {

void RefSpin::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  RewardType = GetEnum<bw::RewardType>("RewardType");
  Value = GetInt("Value");
  Probability = GetInt("Probability");
}

}  // namespace bw
