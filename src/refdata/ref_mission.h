// A scripted mission; Desc is a format, RewardValue the diamonds it pays.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "refdata/mission_method.h"
#include "refdata/mission_type.h"
#include "refdata/ref_row.h"
#include "refdata/reward_type.h"

namespace bw {

// Gives MissionType its spellings in table cells and declares the mission row, which is keyed by
// MissionId. mission_type.h holds only the values, so code that converts a cell to MissionType
// needs this specialization in view first.
template <>
struct EnumNames<MissionType> {
  static constexpr std::string_view kType = "MissionType";
  static constexpr std::pair<MissionType, std::string_view> kValues[] = {
      {MissionType::Null, "Null"},
      {MissionType::UnlockFactory, "UnlockFactory"},
      {MissionType::ReachFloor, "ReachFloor"},
      {MissionType::ReachFloorAny, "ReachFloorAny"},
      {MissionType::PlayTime, "PlayTime"},
      {MissionType::Earn, "Earn"},
      {MissionType::Spend, "Spend"}};
};

class RefMission : public RefRow<RefMission> {
 public:
  static constexpr std::string_view kClassName = "RefMission";

  int32_t MissionId = 0;
  // The bw:: prefix is needed because the field has the type's own name and hides it inside the
  // class. Until a row is loaded the field is Null, the value 0.
  bw::MissionType MissionType = bw::MissionType{};
  bw::MissionMethod MissionMethod = bw::MissionMethod{};
  int32_t FactorId = 0;
  int32_t Condition = 0;
  std::string Desc;
  bw::RewardType RewardType = bw::RewardType{};
  int32_t RewardValue = 0;

  std::string_view GetFirstKeyName() const override { return "MissionId"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
