// All research, filed by kind in table order, and the bonus sums the floors,
// arms, boosts, gifts and the flying bonus read.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/singleton.h"
#include "economy/upgrade_info.h"
#include "refdata/profit_type.h"
#include "refdata/upgrade_type.h"

namespace bw {

class UpgradeMgr : public Singleton<UpgradeMgr> {
 public:
  void Init() { InitDic(); }
  void InitDic();
  void InitMsg() {}
  void ClearMsg() {}
  // Drops the research items, which point into the reference tables.
  void Clear() {
    infos.clear();
    upgradeDic.clear();
  }

  // Sum of Profit x Lv over the rows of `type` whose WorldID is id + 99 or 0, single precision.
  float GetProfit(ProfitType type, int32_t id) const;
  // Epic: every epic row; Common: the current factory's own rows.
  std::vector<UpgradeInfo*> GetTypeList(UpgradeType type) const;
  int32_t GetCanUpgradeCount() const;
  int32_t GetCanUpgradeCount_Common() const;
  // Every research row in table order.
  const std::vector<std::unique_ptr<UpgradeInfo>>& AllInfos() const { return infos; }

 private:
  friend class Singleton<UpgradeMgr>;
  UpgradeMgr() = default;

  int32_t CountUpgradable(bool commonOnly) const;

  std::vector<std::unique_ptr<UpgradeInfo>> infos;
  // Kinds in order of first appearance, each with its rows in table order.
  std::vector<std::pair<UpgradeType, std::vector<UpgradeInfo*>>> upgradeDic;
};

}  // namespace bw
