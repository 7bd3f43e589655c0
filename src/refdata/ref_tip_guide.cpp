/*
 * Fills a hint tip by column name after the base call; Time is read as a float, so fractions are
 * kept.
 */
#include "refdata/ref_tip_guide.h"

namespace bw {

void RefTipGuide::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  TipGuideType = GetEnum<bw::TipGuideType>("TipGuideType");
  IconStr = GetString("IconStr");
  Desc = GetString("Desc");
  TipGuildShowType = GetEnum<bw::TipGuildShowType>("TipGuildShowType");
  Time = GetFloat("Time");
}

}  // namespace bw
