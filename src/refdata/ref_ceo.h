// A CEO the player can hire; Skills lists RefCEOSkill keys separated by commas.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/ref_row.h"

namespace bw {

class RefCEO : public RefRow<RefCEO> {
 public:
  static constexpr std::string_view kClassName = "RefCEO";

  int32_t Index = 0;
  std::string Name;
  std::string Skills;
  int32_t Probability = 0;
  int32_t Cost = 0;
  std::string Icon;
  std::string Desc;
  int32_t BuildingID = 0;
  std::string BuildingName;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
