// Income boosts (multipliers that add up while they run), auto-collect,
// double speed, and the pacing of the flying bonus.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "economy/boost_info.h"
#include "economy/boost_timer.h"
#include "economy/fly_reward_type.h"

namespace bw {

class BoostMgr : public Singleton<BoostMgr> {
 public:
  static constexpr float MAX_SHOW_FLY_TIME = 60.0f;
  static constexpr float MAX_SPEED_TIME = 300.0f;
  static constexpr float MAX_COLLEC_TIME = 600.0f;

  void Init();
  void InitList();
  void InitMsg();
  void ClearMsg();
  // Unregisters, drops the boosts and timers and stops every running effect.
  void Clear();
  void Update(float deltaTime);

  // The sum of the running multipliers, at least 1.
  float GetTotalMul() const { return TotalMul > 0.0f ? TotalMul : 1.0f; }
  void SetTotalMul();
  // "x7" while the multiplier is above 1, else nothing.
  std::optional<std::string> GetBoostMulDes() const;
  void AddBoost(int32_t index, bool use, bool showTip);
  BoostInfo* GetInfo(int32_t index) const;
  BoostTimer* GetTimer(BoostType type) const;
  void AddTime(BoostType type, int64_t seconds);
  // Seconds each boost had left at the last save, smallest first, keyed by multiplier.
  std::vector<std::pair<float, int64_t>> GetUseTimeDic() const;
  int32_t GetCollectTime() const;
  int32_t GetSpeedTime() const;
  void TotalCollect();
  void RefreshProfit();
  void QuitGame();
  // The flying bonus's offer: cash, the speed boost or auto-collect, drawn
  // evenly among those not running now (cash is always among them).
  FlyRewardType DrawFlyReward() const;

  const std::vector<std::unique_ptr<BoostInfo>>& InfoList() const { return infoList; }
  const std::vector<std::unique_ptr<BoostTimer>>& TimerList() const { return timerList; }

  float TotalMul = 0.0f;
  bool AutoCollect = false;
  float collectTime = 0.0f;
  float lastCollectTime = 0.0f;
  float offsetCollectTime = 1.0f;
  float extraAutoTime = 0.0f;
  bool DoubleSpeed = false;
  float speedTime = 0.0f;
  float extraSpeedTime = 0.0f;
  bool IsShowFly = false;
  float curShowFlyTime = 0.0f;

 private:
  friend class Singleton<BoostMgr>;
  BoostMgr() = default;

  void UpdateFlyTime(float deltaTime);
  void UpdateAutoCollect(float deltaTime);
  void UpdateSpeed(float deltaTime);

  void OnSaveGame(Payload objs);
  void OnHideFlyReward(Payload objs);
  void OnUpgradeRefresh(Payload objs);
  void OnAchievementProfitChange(Payload objs);
  void AutoCollectOpen(Payload objs);
  void SpeedBoostOpen(Payload objs);

  std::vector<std::unique_ptr<BoostInfo>> infoList;
  std::vector<std::unique_ptr<BoostTimer>> timerList;
  MsgSubscriptions subs_;
};

}  // namespace bw
