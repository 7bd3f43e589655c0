/*
 * Owns a group's achievements and keeps TotalProfit equal to the profit of its Complete rows,
 * adding silently while loading and announcing later changes.
 */
#include "features/achievement_info.h"

#include "core/send.h"
#include "refdata/ref_achievement.h"

namespace bw {

void AchievementInfo::Add(const RefAchievement* row) {
  dataList.push_back(std::make_unique<AchievementData>(this, row));
  if (dataList.back()->State() == AchievementState::Complete) TotalProfit += row->Profit;
}

void AchievementInfo::RefreshProfit() {
  float sum = 0.0f;
  for (const auto& data : dataList)
    if (data->State() == AchievementState::Complete) sum += data->refAchievement->Profit;
  // Without a change in the sum, no message goes out.
  if (sum == TotalProfit) return;
  TotalProfit = sum;
  Send::SendMsg(SendType::AchievementProfitChange);
}

}  // namespace bw
