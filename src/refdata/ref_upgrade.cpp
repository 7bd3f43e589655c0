/*
 * Fills a research row by column name after the base call that takes the cells. BaseCost and Max
 * are read as integers, Profit and GrindRate as floats.
 */
#include "refdata/ref_upgrade.h"

namespace bw {

void RefUpgrade::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  WorldID = GetInt("WorldID");
  UpgradeType = GetEnum<bw::UpgradeType>("UpgradeType");
  Name = GetString("Name");
  Icon = GetString("Icon");
  Desc = GetString("Desc");
  BaseCost = GetInt("BaseCost");
  Profit = GetFloat("Profit");
  ProfitType = GetEnum<bw::ProfitType>("ProfitType");
  Max = GetInt("Max");
  GrindRate = GetFloat("GrindRate");
}

}  // namespace bw
