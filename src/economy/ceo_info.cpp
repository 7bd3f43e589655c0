/*
 * Joins a CEO table row with its saved level and resolves the row's comma-separated skill keys to
 * skill rows once, in the constructor. The rows are held by plain pointer, so they must outlive
 * this object. The level drives both the diamond price and the skill bonus.
 */
#include "economy/ceo_info.h"

#include "core/local_save.h"
#include "core/send.h"
#include "economy/currency_mgr.h"
#include "engine/log/debug.h"
#include "engine/math/rounding.h"
#include "engine/text/number_text.h"
#include "refdata/ref_ceo.h"
#include "refdata/ref_ceo_skill.h"

namespace bw {

CEOInfo::CEOInfo(const RefCEO* row) : refCEO(row) {
  std::string_view skills = refCEO->Skills;
  for (std::size_t start = 0; start <= skills.size();) {
    std::size_t end = skills.find(',', start);
    // For "12,7" the parts start at 0 and 3, then start becomes 5 and the loop ends. Replacing
    // npos by the size matters, since npos + 1 would wrap to 0 and start over.
    if (end == std::string_view::npos) end = skills.size();
    std::string_view part = skills.substr(start, end - start);
    int32_t key = 0;
    if (!engine::TryParseInt32(part, key))
      engine::Debug::LogError("CEO skill key is not a number: " + std::string(part));
    else if (const RefCEOSkill* skill = RefCEOSkill::GetRef(key))
      skillList.push_back(skill);
    start = end + 1;
  }
  m_lv = LocalSave::GetInt(CEO_LV_KEY + engine::ToText(refCEO->Index), 0);
}

void CEOInfo::SetLv(int32_t value) {
  m_lv = value;
  LocalSave::SetInt(CEO_LV_KEY + engine::ToText(refCEO->Index), value);
}

// The table's Cost may be as large as an int.
int32_t CEOInfo::GetCost() const {
  // The sum is made in 64 bits and then limited to an int. A Cost of 10 gives 8 at level 0, 10 at
  // level 1 and 16 at level 4.
  return engine::SaturateToInt32(int64_t{refCEO->Cost} + 2 * int64_t{m_lv} - 2);
}

bool CEOInfo::CanUpgrade() const { return CurrencyMgr::Instance().Diamond() >= GetCost(); }

void CEOInfo::Upgrade(bool free) {
  if (!CanUpgrade() && !free) return;
  // Payment comes before the level change, because GetCost depends on the level and would already
  // be 2 higher afterwards.
  if (!free) CurrencyMgr::Instance().AddDiamond(-GetCost());
  SetLv(m_lv + 1);
  Send::SendMsg(SendType::CEOUpgrade);
}

float CEOInfo::GetSkillAddition(const RefCEOSkill& skill) const {
  // An Add of 0.5 gives 1.5 at level 3, and nothing at level 0.
  return skill.Add * static_cast<float>(m_lv);
}

const std::string& CEOInfo::GetName() const { return refCEO->Name; }

const std::string& CEOInfo::GetCEOIcon() const { return refCEO->Icon; }

}  // namespace bw
