/*
 * Builds one UpgradeInfo per row of the reference table and answers sums, lists and counts over
 * them. InitDic has to run first, as queries on an unfilled manager find nothing. The objects
 * belong to infos, while upgradeDic groups plain pointers to them by kind. Queries read each
 * object's present level, so an upgrade needs no rebuild here.
 */
#include "economy/upgrade_mgr.h"

#include <algorithm>

#include "economy/factory_mgr.h"
#include "refdata/ref_upgrade.h"

namespace bw {

void UpgradeMgr::InitDic() {
  // Built anew on every start-up: a second one in the same process (tests, a restart)
  // must not keep rows of tables that were loaded again.
  infos.clear();
  // Emptied along with infos, whose clearing has just destroyed the objects these pointers lead
  // to.
  upgradeDic.clear();
  for (const auto& entry : RefUpgrade::cacheMap) {
    infos.push_back(std::make_unique<UpgradeInfo>(entry.row.get()));
    UpgradeInfo* info = infos.back().get();
    UpgradeType type = info->refUpgrade->UpgradeType;
    auto list =
        std::find_if(upgradeDic.begin(), upgradeDic.end(), [&](const auto& p) { return p.first == type; });
    if (list == upgradeDic.end()) list = upgradeDic.insert(upgradeDic.end(), {type, {}});
    list->second.push_back(info);
  }
}

float UpgradeMgr::GetProfit(ProfitType type, int32_t id) const {
  float sum = 0.0f;
  for (const auto& [kind, list] : upgradeDic)
    for (const UpgradeInfo* info : list) {
      const RefUpgrade* row = info->refUpgrade;
      // For id 2, a row with WorldID 101, Profit 0.1 and level 3 plus a row with WorldID 0, Profit
      // 0.2 and level 1 sum to 0.5.
      if ((row->WorldID == id + 99 || row->WorldID == 0) && row->ProfitType == type)
        sum += row->Profit * static_cast<float>(info->Lv());
    }
  return sum;
}

std::vector<UpgradeInfo*> UpgradeMgr::GetTypeList(UpgradeType type) const {
  std::vector<UpgradeInfo*> result;
  for (const auto& [kind, list] : upgradeDic) {
    if (kind != type) continue;
    if (type == UpgradeType::Epic) return list;
    if (type != UpgradeType::Common) return result;
    int32_t worldID = FactoryMgr::Instance().CurFactoryID() + 99;
    // Rows with WorldID 0 stay out of this list, although GetProfit and IsUnLock accept them.
    for (UpgradeInfo* info : list)
      if (info->refUpgrade->WorldID == worldID) result.push_back(info);
  }
  return result;
}

int32_t UpgradeMgr::CountUpgradable(bool commonOnly) const {
  int32_t count = 0;
  for (const auto& info : infos) {
    if (commonOnly && info->refUpgrade->UpgradeType != UpgradeType::Common) continue;
    if (info->IsUnLock() && info->CanUpgrade()) ++count;
  }
  return count;
}

int32_t UpgradeMgr::GetCanUpgradeCount() const { return CountUpgradable(false); }

int32_t UpgradeMgr::GetCanUpgradeCount_Common() const { return CountUpgradable(true); }

}  // namespace bw
