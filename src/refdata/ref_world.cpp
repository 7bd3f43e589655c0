/*
 * Fills a world row by column name after the base call; both factory bounds are read as integers.
 */
#include "refdata/ref_world.h"

namespace bw {

void RefWorld::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  WorldID = GetInt("WorldID");
  WorldName = GetString("MapName");
  StartFactory = GetInt("StartFactory");
  EndFactory = GetInt("EndFactory");
}

}  // namespace bw
