/*
 * Fills a skill row; an unknown type name is logged and gives the enumeration's zero value.
 */
#include "refdata/ref_ceo_skill.h"

namespace bw {

void RefCEOSkill::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  CEOSkillType = GetEnum<bw::CEOSkillType>("CEOSkillType");
  Desc = GetString("Desc");
  Add = GetFloat("Add");
}

}  // namespace bw
