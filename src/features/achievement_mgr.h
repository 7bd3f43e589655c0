// Achievements grouped by factory: progress from packed products, collection,
// saving on SaveGame and skipping the groups a world change leaves behind.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "features/achievement_info.h"

namespace bw {

class AchievementMgr : public Singleton<AchievementMgr> {
 public:
  // Builds the groups, registers the handlers and lends the profits to the economy.
  void Init();
  void InitDic();
  // Unregisters the handlers and the profit hook and drops the groups.
  void Clear();

  // The factory's collected achievement profit, 0 when it has none.
  float GetProfit(int32_t factoryID) const;
  // The current factory's achievements in table order.
  std::vector<AchievementData*> GetDataList() const;
  int32_t GetCanCompleteCount() const;
  AchievementInfo* GetInfo(int32_t factoryID) const;
  // Every achievement of every group, in table order of the groups.
  std::vector<AchievementData*> AllData() const;

 private:
  friend class Singleton<AchievementMgr>;
  AchievementMgr() = default;

  void SaveData(Payload objs);
  void OnWorldChange(Payload objs);
  void OnAddAchievement(Payload objs);

  std::vector<std::unique_ptr<AchievementInfo>> infoDic;
  MsgSubscriptions subs_;
};

}  // namespace bw
