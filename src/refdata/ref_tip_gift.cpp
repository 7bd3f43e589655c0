/*
 * Fills a gift tip by column name, after the base has taken the line.
 */
#include "refdata/ref_tip_gift.h"

namespace bw {

void RefTipGift::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  TipGiftType = GetEnum<bw::TipGiftType>("TipGiftType");
  Desc = GetString("Desc");
}

}  // namespace bw
