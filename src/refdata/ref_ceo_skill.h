// A CEO skill: Add is its bonus per CEO level; Desc is a format for the signed value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/ceo_skill_type.h"
#include "refdata/ref_row.h"

namespace bw {

class RefCEOSkill : public RefRow<RefCEOSkill> {
 public:
  static constexpr std::string_view kClassName = "RefCEOSkill";

  int32_t Index = 0;
  bw::CEOSkillType CEOSkillType = bw::CEOSkillType{};
  std::string Desc;
  float Add = 0;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
