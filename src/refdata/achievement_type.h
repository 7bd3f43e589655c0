// What an achievement counts; packed products are the only kind.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class AchievementType : int32_t { Product = 0 };

template <>
struct EnumNames<AchievementType> {
  static constexpr std::string_view kType = "AchievementType";
  static constexpr std::pair<AchievementType, std::string_view> kValues[] = {
      {AchievementType::Product, "Product"}};
};

}  // namespace bw
