// An achievement of one factory (WorldID holds the factory id): pack Difficulty x Condition products of level
// ProductID (0: any level).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/achievement_type.h"
#include "refdata/ref_row.h"

namespace bw {

class RefAchievement : public RefRow<RefAchievement> {
 public:
  static constexpr std::string_view kClassName = "RefAchievement";

  int32_t Index = 0;
  int32_t WorldID = 0;
  bw::AchievementType AchievementType = bw::AchievementType{};
  std::string Desc;
  int32_t ProductID = 0;
  int32_t Condition = 0;
  float Profit = 0;
  float Difficulty = 0;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
