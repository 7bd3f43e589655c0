// A factory's robotic arm: level 1 to 20, bought with cash; its produce time
// divides every floor's income per second.
#pragma once

#include <cstdint>
#include <string>

namespace bw {

class FactoryInfo;

class RoboticInfo {
 public:
  static constexpr int32_t MaxLevel = 20;
  static constexpr const char* ROBOTIC_LEVEL = "ROBOTIC_LEVEL";
  static constexpr float NEW_BALANCE_MUL = 3.0f;

  explicit RoboticInfo(FactoryInfo* factoryInfo_);

  int32_t Level() const { return m_level; }
  void SetLevel(int32_t value);

  // Re-reads the ConveyorSpeed research of this factory.
  void RefreshProfit();
  // Seconds per product: (4 - 0.1 * Level) / efficiencyMul, single precision.
  float ProduceTime() const;
  // "0.26/s": products per second rounded to two decimals.
  std::string SecProduction() const;
  double GetUpgradeCost() const;
  bool CanUpgrade() const;
  // Pays from cash directly: arm purchases do not count toward spend missions.
  bool TryUpgrade();
  bool IsMax() const { return m_level >= MaxLevel; }
  int32_t Attack() const { return m_level; }
  int32_t GetShowStep() const { return m_level < MaxLevel ? m_level / 5 + 1 : 4; }
  bool IsChangeView() const { return m_level >= MaxLevel || m_level == 1 || m_level % 5 == 0; }
  void ClearData() {}

  FactoryInfo* factoryInfo;
  int32_t FactoryID;
  float efficiencyMul = 1.0f;
  int32_t baseCost = 4;

 private:
  std::string SaveKey() const;

  int32_t m_level = 1;
};

}  // namespace bw
