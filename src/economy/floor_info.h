// One floor of a factory: built state, level 1 to 25, resets, the earnings of
// one product and the seconds per product, the build and level-up prices and
// the build timer. The scene reads these numbers and reports each product's
// gain back to the factory's coin pile.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "economy/floor_state.h"
#include "refdata/un_lock_type.h"

namespace bw {

class FactoryInfo;
class RefFloor;

class FloorInfo {
 public:
  static constexpr float REFRESH_TIME = 1.0f;
  static constexpr float BASE_DATA_MUL = 1.6f;
  static constexpr float NEW_BALANCE_MUL = 3.0f;
  static constexpr float BASE_LEVEL_GAIN = 7.0f;
  static constexpr float BASE_GAIN = 10.0f;
  static constexpr int32_t MAX_FLOOR_COUNT = 10;
  static constexpr int32_t LAST_STEP_Level = 15;
  static constexpr int32_t STEP_MUL = 5;
  static constexpr const char* FLOOR_LEVEL = "FACTORY_LEVEL";
  static constexpr const char* FLOOR_UNLOCK_TIME = "FLOOR_UNLOCK_TIME";
  static constexpr const char* FLOOR_PRESTIGE_LEVEL = "RESET_COUNT";

  FloorInfo(bw::FactoryInfo* factoryInfo, const bw::RefFloor* refFloor);

  int32_t Level() const { return m_level; }
  void SetLevel(int32_t value);
  int64_t UnlockTime() const { return m_unlockTime; }
  void SetUnlockTime(int64_t value);
  int32_t PrestigeLv() const { return m_prestigeLv; }
  void SetPrestigeLv(int32_t value);

  // Drives the build timer; speedMul is not used (boosts do not speed building).
  void Update(float speedMul, float deltaTime);
  // Counts frame time toward targetTime and runs action when it is reached.
  void CutDown(float deltaTime, float mul, float targetTime, void (FloorInfo::*action)());
  void CheckUnlockTimeProgress();
  float GetUnlockTimeProgress() const;
  // Build time in minutes.
  float GetUnlockTime() const;
  bool IsFreeFloor() const;
  bool IsFreeCost() const;
  double GetUnlockCost() const;
  bool CanUnlock() const;
  // True when the floor opened; starting a build returns false.
  bool TryUnlock(bool skipTime);
  int32_t GetSkipUnlockTimeCost() const;
  bool CanSkipUnlockTime() const;
  bool TrySkipUnlockTime(UnLockType unLockType);
  double GetUpgradeCost() const;
  bool CanUpgrade() const;
  bool TryUpgrade();
  void UpgradeSuccess();
  double GetGain() const;
  float GetSpeed();
  double GetPerSecondIncome() const;
  double GetPrestigeProfit(int32_t lv = 0) const;
  void RefreshProfit();
  void RefreshData();
  bool CanReset() const { return m_prestigeLv < Index && m_level > 24; }
  void Reset();
  bool IsMax() const { return m_level > 24; }
  bool IsPrestigeMax() const { return m_prestigeLv >= Index; }
  int32_t GetFloorID() const { return Index; }
  bool CanShowConveyor() const { return State == FloorState::Unlock || State == FloorState::CompleteCutDown; }
  int32_t GetShowStep() const;
  float GetStepProgress() const;
  bool IsChangeView() const;
  void SetAttack();
  void SetStepLevel();
  // Reports a finished tutorial step when the guide stands at `value`.
  void FinishGuide(int32_t value);
  void ClearData() {}

  const bw::RefFloor* RefFloor;
  bw::FactoryInfo* FactoryInfo;
  FloorState State = FloorState::Lock;
  int32_t CurStepLevel = 1;
  int32_t baseCost = 10;
  int32_t baseCostMul = 2;
  int32_t Index = 0;
  int32_t Mul = 0;
  int32_t FactoryID = 0;
  int32_t Attack = 0;
  int32_t AttackBase = 0;
  int32_t AttackMul = 0;
  double gain = 0.0;
  double CurPrestigeProfit = 1.0;
  float achieveProfit = 1.0f;
  float productPriceMul = 1.0f;
  float efficiencyMul = 1.0f;
  float revenueMul = 1.0f;
  float productTime = 0.0f;
  float minuteToSecond = 60.0f;
  float curTime = 0.0f;
  float TotalUnlockTime = 0.0f;

 private:
  std::string GetSaveKey(std::string_view keyName) const;
  int32_t FloorIDValue() const;
  bool IsCurrentFactory() const;

  int32_t m_level = 0;
  int64_t m_unlockTime = 0;
  int32_t m_prestigeLv = 0;
};

}  // namespace bw
