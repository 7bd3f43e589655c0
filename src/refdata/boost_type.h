// Income boost kinds; each name says the multiplier its boost table row gives.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

// The numbers are positions, not multipliers: ParseEnumName reads a cell "3" as Boost_x10, while
// "10" names nothing. An unreadable key cell falls back to 0, Boost_x2.
enum class BoostType : int32_t {
  Boost_x2 = 0,
  Boost_x4 = 1,
  Boost_x5 = 2,
  Boost_x10 = 3,
  Boost_x20 = 4,
  Boost_x50 = 5,
  Boost_x100 = 6,
  Boost_x500 = 7,
  Boost_x1000 = 8
};

// ParseEnumName searches this list for numbers too, so a value without a pair here cannot be read
// at all.
template <>
struct EnumNames<BoostType> {
  static constexpr std::string_view kType = "BoostType";
  static constexpr std::pair<BoostType, std::string_view> kValues[] = {
      {BoostType::Boost_x2, "Boost_x2"},      {BoostType::Boost_x4, "Boost_x4"},
      {BoostType::Boost_x5, "Boost_x5"},      {BoostType::Boost_x10, "Boost_x10"},
      {BoostType::Boost_x20, "Boost_x20"},    {BoostType::Boost_x50, "Boost_x50"},
      {BoostType::Boost_x100, "Boost_x100"},  {BoostType::Boost_x500, "Boost_x500"},
      {BoostType::Boost_x1000, "Boost_x1000"}};
};

}  // namespace bw
