/*
 * Fills a shop row column by column; the base call goes first because it alone receives the cells.
 */
#include "refdata/ref_shop.h"

namespace bw {

void RefShop::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  ItemId = GetInt("ItemId");
  UnLockType = GetEnum<bw::UnLockType>("UnLockType");
  ItemType = GetEnum<bw::ItemType>("ItemType");
  Param = GetInt("Param");
  Value = GetInt("Value");
  Desc = GetString("Desc");
}

}  // namespace bw
