// One achievement: progress toward a goal of packed products, and its state.
// Progress lives in memory and is written on SaveGame; the state is written at once.
#pragma once

#include <cstdint>
#include <string>

#include "features/achievement_state.h"
#include "refdata/achievement_type.h"

namespace bw {

class AchievementInfo;
class RefAchievement;

class AchievementData {
 public:
  AchievementData(AchievementInfo* info, const RefAchievement* row);

  // Difficulty x Condition in single precision, truncated.
  int32_t GetCondition() const;
  // Progress as a fraction of the goal.
  float GetProgress() const;
  bool CanComplete() const;
  // Counts `amount` packed products of `level` when this achievement is waiting for them.
  void AddValue(AchievementType type, int32_t level, int32_t amount);
  void Complete();
  void Skip();
  void SaveData() const;

  int32_t CurValue() const { return m_curValue; }
  AchievementState State() const { return m_state; }
  void SetState(AchievementState value);

  AchievementInfo* achInfo;
  const RefAchievement* refAchievement;

 private:
  std::string valueKey_;  // written at every commit: made once
  int32_t m_curValue = 0;
  AchievementState m_state = AchievementState::Doing;
};

}  // namespace bw
