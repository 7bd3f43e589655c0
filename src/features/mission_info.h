// One of the three mission slots: a scripted row or a generated goal, its
// progress, target and diamond reward, kept under the slot's save keys.
#pragma once

#include <cstdint>
#include <string>

#include "refdata/mission_type.h"

namespace bw {

class MissionData;

class MissionInfo {
 public:
  // Loads slot `index` from its keys; a damaged slot is logged and left empty.
  explicit MissionInfo(int32_t index);
  MissionInfo(const MissionInfo&) = delete;
  MissionInfo& operator=(const MissionInfo&) = delete;

  // Target, reward and type from the scripted row, progress from its counter.
  void RefreshData();
  // The description key: the row's Desc, or the generated type's text.
  std::string GetDesc() const;
  bool CanComplete() const { return m_curValue >= m_targetValue && m_targetValue > 0.0; }
  // Pays the reward and refills the slot; only when the mission is done.
  void CompleteMission();

  // Puts the scripted row in the slot.
  void SetScripted(MissionData* data);
  void SetGenerated(MissionType type, double target, int32_t reward);
  // Counts one progress message of this slot's type.
  void AddValue(double value);
  bool IsEmpty() const { return m_targetValue <= 0.0; }

  int32_t MissionIndex;
  MissionData* missionData = nullptr;
  int32_t m_dataID = 0;
  double m_curValue = 0.0;
  double m_targetValue = 0.0;
  int32_t m_reward = 0;
  MissionType m_type = MissionType::Null;

 private:
  void LoadScripted();
  void LoadGenerated();
  // Forgets what the save held and leaves the slot empty, to be refilled.
  void Drop(const std::string& why);
  void SaveDataID() const;
  void SaveCur() const;
  void SaveTarget() const;
  void SaveReward() const;
  void SaveType() const;

  // Built once: progress is saved on every cash change.
  std::string curKey_, targetKey_, rewardKey_, typeKey_, dataIDKey_;
};

}  // namespace bw
