// What one more level would add to a factory's income per second, measured on
// the model itself: the level is raised, the model's own numbers are read, and
// the level is put back. Nothing is paid and no purchase message is sent.
#pragma once

namespace bw {
class FactoryInfo;
class FloorInfo;
class UpgradeInfo;
}  // namespace bw

namespace bw::balance {

// The floor's income gain from its next level (for a floor not open yet: its level-1 income).
double FloorLevelGain(FloorInfo& floor);
// The factory's income gain from the next arm level.
double ArmLevelGain(FactoryInfo& factory);
// The factory's income gain from the research row's next level. The factory's
// floors and arm are left having re-read their bonuses, as after a refresh.
double ResearchLevelGain(UpgradeInfo& research, FactoryInfo& factory);

}  // namespace bw::balance
