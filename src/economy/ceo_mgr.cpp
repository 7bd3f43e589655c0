/*
 * Builds one CEOInfo per table row, hires among those still at level 0, and keeps one summed bonus
 * per skill kind in additionDic. The sums are derived from the CEO levels, so they are retaken at
 * start-up and on each CEOUpgrade message. FloorInfo reads them through GetTypeAddition while it
 * is being constructed, so Init has to run before FactoryMgr::Init for saved CEOs to count at
 * once.
 */
#include "economy/ceo_mgr.h"

#include <algorithm>
#include <limits>

#include "core/local_save.h"
#include "economy/currency_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/log/debug.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"

namespace bw {

void CEOMgr::Init() {
  m_hireCount = LocalSave::GetInt(HIRE_CEO_COUNT_KEY, 0);
  InitList();
  InitMsg();
}

void CEOMgr::InitList() {
  // Built anew on every start-up: a second one in the same process (tests, a restart)
  // must not keep rows of tables that were loaded again.
  infoList.clear();
  additionDic.clear();
  for (const auto& entry : RefCEO::cacheMap) infoList.push_back(std::make_unique<CEOInfo>(entry.row.get()));
  RefreshAddition();
}

void CEOMgr::InitMsg() { subs_.Add<&CEOMgr::CEOUpgrade>(SendType::CEOUpgrade, this); }

void CEOMgr::ClearMsg() { subs_.Clear(); }

// FactoryMgr answers the same message by recomputing its floors from GetTypeAddition, so these
// sums must be fresh by then.
void CEOMgr::CEOUpgrade(Payload) { RefreshAddition(); }

void CEOMgr::SetHireCount(int32_t value) {
  m_hireCount = value;
  LocalSave::SetInt(HIRE_CEO_COUNT_KEY, value);
}

int32_t CEOMgr::GetHireCost(int32_t buildingID) const {
  return 20 * (buildingID == 0 ? m_hireCount : buildingID);
}

bool CEOMgr::CanHire(int32_t buildingID) const {
  return CurrencyMgr::Instance().Diamond() >= GetHireCost(buildingID);
}

void CEOMgr::RandomHire(bool fix) {
  if (!CanHire(0) && !fix) return;
  std::vector<CEOInfo*> candidates;
  // The table's weights may each be as large as an int: their sums in 64 bits.
  int64_t total = 0;
  for (const auto& info : infoList)
    if (info->Lv() <= 0) {
      candidates.push_back(info.get());
      total += info->refCEO->Probability;
    }
  // Leaves before the payment, so a player who has hired everyone is not charged.
  if (candidates.empty()) return;
  if (!fix) {
    // Pays before the count moves, because the price follows the count: 0 for the first hire, 60
    // at a count of 3, then 80.
    CurrencyMgr::Instance().AddDiamond(-20.0 * m_hireCount);
    SetHireCount(m_hireCount + 1);
  }
  CEOInfo* chosen = nullptr;
  if (m_hireCount == 1) {
    chosen = candidates.front();
  } else {
    // Weights 10, 30 and 60 with r = 35 give running sums 10 and 40, so the second is chosen.
    // Drawing from 1 keeps a leading weight of 0 from matching.
    const int32_t r = ToolMgr::RangeWithMax(
        1, static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
    int64_t sum = 0;
    for (CEOInfo* candidate : candidates) {
      sum += candidate->refCEO->Probability;
      if (sum >= r) {
        chosen = candidate;
        break;
      }
    }
  }
  // With every remaining weight at 0 nobody would be drawn although the hire is paid.
  if (!chosen) {
    engine::Debug::LogWarning("CEO hire: no weight left, taking the first candidate");
    chosen = candidates.front();
  }
  chosen->Upgrade(true);
}

float CEOMgr::GetTypeAddition(CEOSkillType type) const {
  for (const auto& [kind, sum] : additionDic)
    if (kind == type) return sum;
  // A kind without skills gives 0, which leaves the callers' 1 + bonus factors neutral.
  return 0.0f;
}

void CEOMgr::RefreshAddition() {
  for (auto& entry : additionDic) entry.second = 0.0f;
  for (const auto& info : infoList)
    for (const RefCEOSkill* skill : info->skillList) {
      auto it = std::find_if(additionDic.begin(), additionDic.end(),
                             [&](const auto& entry) { return entry.first == skill->CEOSkillType; });
      if (it == additionDic.end()) it = additionDic.insert(additionDic.end(), {skill->CEOSkillType, 0.0f});
      // Level 0 adds nothing. Add 0.1 at level 3 and 0.05 at level 2 sum to 0.4.
      it->second += skill->Add * static_cast<float>(info->Lv());
    }
}

bool CEOMgr::HasCEOLock() const {
  for (const auto& info : infoList)
    if (info->Lv() < 1) return true;
  return false;
}

}  // namespace bw
