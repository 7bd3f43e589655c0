/*
 * Fills a CEO row; Skills stays one unsplit text, since its keys are parted by commas and the cell
 * getter GetList splits at semicolons.
 */
#include "refdata/ref_ceo.h"

namespace bw {

void RefCEO::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  Name = GetString("Name");
  Skills = GetString("Skills");
  Probability = GetInt("Probability");
  Cost = GetInt("Cost");
  Icon = GetString("Icon");
  Desc = GetString("Desc");
  BuildingID = GetInt("BuildingID");
  BuildingName = GetString("BuildingName");
}

}  // namespace bw
