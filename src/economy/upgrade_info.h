// One research row with its level: what the next level costs, whether it can
// be bought, and the bonus it gives.
#pragma once

#include <cstdint>
#include <string>

namespace bw {

class RefUpgrade;

class UpgradeInfo {
 public:
  explicit UpgradeInfo(const RefUpgrade* row);

  int32_t Lv() const { return m_Lv; }
  void SetLv(int32_t value);
  void InitData();

  bool IsMax() const;
  float GetLvProgress() const;
  // The row applies to every factory or to the current one.
  bool IsUnLock() const;
  double GetCost() const;
  bool CanUpgrade() const;
  // 1 when the research window offers one free level for a rewarded ad.
  int32_t CanFreeUpgradeCount() const;
  // Pays unless isFree; checks neither affordability nor the maximum.
  void Upgrade(bool isFree);
  float GetProfit(int32_t lv = 0) const;
  std::string GetProfitStr(int32_t lv = 0) const;

  const RefUpgrade* refUpgrade;

 private:
  std::string SaveKey() const;

  int32_t m_Lv = 0;
};

}  // namespace bw
