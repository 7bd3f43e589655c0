#include "refdata/ref_product.h"

namespace bw {

void RefProduct::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  ID = GetInt("ID");
  Level = GetInt("Level");
  Count = GetInt("Count");
  // Whole numbers only: the cell is read as an integer.
  Star = static_cast<double>(GetInt("Star"));
}

}  // namespace bw
