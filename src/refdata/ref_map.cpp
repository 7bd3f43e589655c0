/*
 * Fills a scene row from its Index and MapName cells.
 */
#include "refdata/ref_map.h"

namespace bw {

void RefMap::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  MapName = GetString("MapName");
}

}  // namespace bw
