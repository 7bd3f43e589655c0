// Shop item kinds.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

// Gives the two kinds the names that table cells use; TimeWarp is 0, so RefBase::GetEnum returns
// it for an empty cell.
enum class ItemType : int32_t { TimeWarp = 0, Boost = 1 };

template <>
struct EnumNames<ItemType> {
  static constexpr std::string_view kType = "ItemType";
  static constexpr std::pair<ItemType, std::string_view> kValues[] = {{ItemType::TimeWarp, "TimeWarp"},
                                                                      {ItemType::Boost, "Boost"}};
};

}  // namespace bw
