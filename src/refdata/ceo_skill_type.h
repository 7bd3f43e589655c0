// The bonus kinds a CEO skill adds to.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

// Cells may hold the number instead of the name, so renumbering changes what they mean: "4" reads
// as Profits, "7" as nothing.
enum class CEOSkillType : int32_t {
  AwayTime = 0,
  AwayProfit = 1,
  UpgradePrice1 = 2,
  UpgradePrice2 = 3,
  Profits = 4,
  FactorTime = 5,
  FloorTime = 6
};

// A new value needs its pair here; without it EnumName returns empty text and parsing fails.
template <>
struct EnumNames<CEOSkillType> {
  static constexpr std::string_view kType = "CEOSkillType";
  static constexpr std::pair<CEOSkillType, std::string_view> kValues[] = {
      {CEOSkillType::AwayTime, "AwayTime"},
      {CEOSkillType::AwayProfit, "AwayProfit"},
      {CEOSkillType::UpgradePrice1, "UpgradePrice1"},
      {CEOSkillType::UpgradePrice2, "UpgradePrice2"},
      {CEOSkillType::Profits, "Profits"},
      {CEOSkillType::FactorTime, "FactorTime"},
      {CEOSkillType::FloorTime, "FloorTime"}};
};

}  // namespace bw
