/*
 * Measures gains as the difference of two income readings around a trial level, then puts the old
 * level back. A floor needs RefreshData and a research row needs the factory's profits re-read
 * before the new level is measured; the arm's level is read straight after SetLevel.
 */
#include "purchase_value.h"

#include "economy/factory_info.h"
#include "economy/upgrade_info.h"
#include "scene_stand_in.h"

namespace bw::balance {

double FloorLevelGain(FloorInfo& floor) {
  const int32_t level = floor.Level();
  const double before = level >= 1 ? floor.GetPerSecondIncome() : 0.0;
  floor.SetLevel(level + 1);
  floor.RefreshData();
  const double after = floor.GetPerSecondIncome();
  // Refreshing again after the restore keeps the floor from holding numbers worked out for the
  // trial level.
  floor.SetLevel(level);
  floor.RefreshData();
  return after - before;
}

double ArmLevelGain(FactoryInfo& factory) {
  RoboticInfo& arm = *factory.RoboticInfo;
  const int32_t level = arm.Level();
  const double before = factory.CountSecondIncome();
  arm.SetLevel(level + 1);
  const double after = factory.CountSecondIncome();
  arm.SetLevel(level);
  return after - before;
}

double ResearchLevelGain(UpgradeInfo& research, FactoryInfo& factory) {
  const int32_t level = research.Lv();
  const double before = factory.CountSecondIncome();
  research.SetLv(level + 1);
  SceneStandIn::RefreshProfit(factory);
  const double after = factory.CountSecondIncome();
  research.SetLv(level);
  SceneStandIn::RefreshProfit(factory);
  return after - before;
}

}  // namespace bw::balance
