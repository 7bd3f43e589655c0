// The achievements of one factory and the profit its collected ones grant.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/achievement_data.h"

namespace bw {

class AchievementInfo {
 public:
  explicit AchievementInfo(int32_t worldID_) : worldID(worldID_) {}
  AchievementInfo(const AchievementInfo&) = delete;
  AchievementInfo& operator=(const AchievementInfo&) = delete;

  void Add(const RefAchievement* row);
  // Sums the Profit of the Complete rows; announces a change.
  void RefreshProfit();

  // The factory id the group belongs to.
  int32_t worldID;
  std::vector<std::unique_ptr<AchievementData>> dataList;
  float TotalProfit = 0.0f;
};

}  // namespace bw
