// All CEOs, random hiring weighted by probability, and the summed bonus of
// every skill kind that the economy reads.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "core/singleton.h"
#include "economy/ceo_info.h"
#include "refdata/ceo_skill_type.h"

namespace bw {

class CEOMgr : public Singleton<CEOMgr> {
 public:
  static constexpr const char* HIRE_CEO_COUNT_KEY = "HireCEOCount";

  void Init();
  void InitList();
  void InitMsg();
  void ClearMsg();
  // Unregisters and drops the CEOs, which point into the reference tables.
  void Clear() {
    ClearMsg();
    infoList.clear();
    additionDic.clear();
  }

  int32_t HireCount() const { return m_hireCount; }
  void SetHireCount(int32_t value);
  // 20 x buildingID, or 20 x HireCount for a random hire (buildingID 0).
  int32_t GetHireCost(int32_t buildingID) const;
  bool CanHire(int32_t buildingID) const;
  // Hires one CEO not hired yet: the first hire ever takes the table's first candidate.
  void RandomHire(bool fix);
  float GetTypeAddition(CEOSkillType type) const;
  void RefreshAddition();
  bool HasCEOLock() const;

  const std::vector<std::unique_ptr<CEOInfo>>& InfoList() const { return infoList; }

 private:
  friend class Singleton<CEOMgr>;
  CEOMgr() = default;

  void CEOUpgrade(Payload objs);

  int32_t m_hireCount = 0;
  std::vector<std::unique_ptr<CEOInfo>> infoList;
  // Skill kinds in order of first appearance.
  std::vector<std::pair<CEOSkillType, float>> additionDic;
  MsgSubscriptions subs_;
};

}  // namespace bw
