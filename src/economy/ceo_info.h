// One CEO: level 0 (not hired) to 5, and the skills its level multiplies.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bw {

class RefCEO;
class RefCEOSkill;

class CEOInfo {
 public:
  static constexpr const char* CEO_LV_KEY = "CEOLv_";

  explicit CEOInfo(const RefCEO* row);

  int32_t Lv() const { return m_lv; }
  void SetLv(int32_t value);
  // Diamonds for the next level.
  int32_t GetCost() const;
  bool CanUpgrade() const;
  static constexpr int32_t MaxLv = 5;
  bool IsMax() const { return m_lv >= MaxLv; }
  // Pays unless free (does nothing when unaffordable and not free); does not check IsMax.
  void Upgrade(bool free);
  float GetSkillAddition(const RefCEOSkill& skill) const;
  const std::string& GetName() const;
  const std::string& GetCEOIcon() const;

  const RefCEO* refCEO;
  std::vector<const RefCEOSkill*> skillList;

 private:
  int32_t m_lv = 0;
};

}  // namespace bw
