// How a hint tip is meant to show; loaded with the hint table but not used.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class TipGuildShowType : int32_t { Sigle = 0, Random = 1 };

template <>
struct EnumNames<TipGuildShowType> {
  static constexpr std::string_view kType = "TipGuildShowType";
  static constexpr std::pair<TipGuildShowType, std::string_view> kValues[] = {
      {TipGuildShowType::Sigle, "Sigle"}, {TipGuildShowType::Random, "Random"}};
};

}  // namespace bw
