// Reward kinds of the spin wheel, the sign-in days and the missions.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class RewardType : int32_t { Coin = 0, Item = 1, Diamond = 2 };

template <>
struct EnumNames<RewardType> {
  static constexpr std::string_view kType = "RewardType";
  static constexpr std::pair<RewardType, std::string_view> kValues[] = {
      {RewardType::Coin, "Coin"}, {RewardType::Item, "Item"}, {RewardType::Diamond, "Diamond"}};
};

}  // namespace bw
