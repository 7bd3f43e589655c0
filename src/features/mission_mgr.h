// The three mission slots, the scripted rows' states and the global progress
// counters: slots are filled with the first row still to offer or a random
// goal sized to the income, count progress messages and pay diamonds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "features/mission_data.h"
#include "features/mission_info.h"

namespace bw {

class MissionMgr : public Singleton<MissionMgr> {
 public:
  void Init();
  void InitList();
  // Unregisters the handler and drops the slots and rows.
  void Clear();

  MissionInfo* GetMissionInfo(int32_t index) const;
  MissionData* GetMissionData(int32_t missionID) const;
  // Fills the slot with the first row still to offer, else with a random goal.
  void SetMissionInfo(MissionInfo& info);
  // Refills the collected slot and every other empty one.
  void MissionComplete(MissionInfo& slot);
  void RefreshMissionTip();

  // The global counter of a scripted type, 0 when nothing was counted.
  static double GetCounter(MissionType type, int32_t id);

  int32_t CompleteCount = 0;
  std::vector<std::unique_ptr<MissionInfo>> CurMissionList;
  int32_t maxSelectMission = 3;
  std::vector<std::unique_ptr<MissionData>> missionDataList;
  std::vector<MissionType> randomTypeList{MissionType::PlayTime, MissionType::Earn, MissionType::Spend};

 private:
  friend class Singleton<MissionMgr>;
  MissionMgr() = default;

  void InitCurMission();
  bool SlotHasType(MissionType type) const;
  void MissionValueAdd(Payload objs);

  MsgSubscriptions subs_;
};

}  // namespace bw
