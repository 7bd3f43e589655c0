// What a research row raises.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

// Numbers the nine effects and pairs each with its spelling in table cells, which is what lets
// RefBase::GetEnum and ParseValue convert this type. An effect added to the enumeration needs its
// pair in kValues as well. ConveyorSpeed is 0, so GetEnum returns it for an empty cell.
enum class ProfitType : int32_t {
  ConveyorSpeed = 0,
  ProductPrice = 1,
  Efficiency = 2,
  Revenue = 3,
  AutoCollectTime = 4,
  BoostTime = 5,
  ResearchCost = 6,
  GoldProduct = 7,
  FreeCash = 8
};

template <>
struct EnumNames<ProfitType> {
  static constexpr std::string_view kType = "ProfitType";
  static constexpr std::pair<ProfitType, std::string_view> kValues[] = {
      {ProfitType::ConveyorSpeed, "ConveyorSpeed"},
      {ProfitType::ProductPrice, "ProductPrice"},
      {ProfitType::Efficiency, "Efficiency"},
      {ProfitType::Revenue, "Revenue"},
      {ProfitType::AutoCollectTime, "AutoCollectTime"},
      {ProfitType::BoostTime, "BoostTime"},
      {ProfitType::ResearchCost, "ResearchCost"},
      {ProfitType::GoldProduct, "GoldProduct"},
      {ProfitType::FreeCash, "FreeCash"}};
};

}  // namespace bw
