// Research kinds: common research is paid in stars, epic research in diamonds.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class UpgradeType : int32_t { Common = 0, Epic = 1 };

template <>
struct EnumNames<UpgradeType> {
  static constexpr std::string_view kType = "UpgradeType";
  static constexpr std::pair<UpgradeType, std::string_view> kValues[] = {{UpgradeType::Common, "Common"},
                                                                         {UpgradeType::Epic, "Epic"}};
};

}  // namespace bw
