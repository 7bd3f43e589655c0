/*
 * Fills a sign-in row by column name once the base has the cells.
 */
#include "refdata/ref_sign.h"

namespace bw {

void RefSign::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Day = GetInt("Day");
  RewardType = GetEnum<bw::RewardType>("RewardType");
  RewardNum = GetInt("RewardNum");
}

}  // namespace bw
