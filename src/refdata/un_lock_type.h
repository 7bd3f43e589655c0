// How a shop item is taken, and how a floor's build timer is skipped.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class UnLockType : int32_t { None = 0, Gold = 1, Task = 2, Diamond = 3, AD = 4 };

template <>
struct EnumNames<UnLockType> {
  static constexpr std::string_view kType = "UnLockType";
  static constexpr std::pair<UnLockType, std::string_view> kValues[] = {{UnLockType::None, "None"},
                                                                        {UnLockType::Gold, "Gold"},
                                                                        {UnLockType::Task, "Task"},
                                                                        {UnLockType::Diamond, "Diamond"},
                                                                        {UnLockType::AD, "AD"}};
};

}  // namespace bw
