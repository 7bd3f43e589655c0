/*
 * Fills a mission row; its three enumeration cells are matched against EnumNames tables, which
 * must be declared before GetEnum is used on them.
 */
#include "refdata/ref_mission.h"

namespace bw {

void RefMission::LoadByLine(const TableCells& _value, int _line) {
  RefBase::LoadByLine(_value, _line);
  MissionId = GetInt("MissionId");
  MissionType = GetEnum<bw::MissionType>("MissionType");
  MissionMethod = GetEnum<bw::MissionMethod>("MissionMethod");
  FactorId = GetInt("FactorId");
  Condition = GetInt("Condition");
  Desc = GetString("Desc");
  RewardType = GetEnum<bw::RewardType>("RewardType");
  RewardValue = GetInt("RewardValue");
}

}  // namespace bw
