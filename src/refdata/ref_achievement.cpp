/*
 * Fills an achievement row from its cells; an empty type cell gives the enumeration's zero value
 * without a log line.
 */
#include "refdata/ref_achievement.h"

namespace bw {

void RefAchievement::LoadByLine(const TableCells& _value, int _line) {
  // The getters below read the row that this call publishes.
  RefBase::LoadByLine(_value, _line);
  Index = GetInt("Index");
  WorldID = GetInt("WorldID");
  AchievementType = GetEnum<bw::AchievementType>("AchievementType");
  Desc = GetString("Desc");
  ProductID = GetInt("ProductID");
  Condition = GetInt("Condition");
  Profit = GetFloat("Profit");
  Difficulty = GetFloat("Difficulty");
}

}  // namespace bw
