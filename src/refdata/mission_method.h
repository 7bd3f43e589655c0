// A column of the mission table that the mission logic does not read.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class MissionMethod : int32_t { Global = 0, Single = 1 };

template <>
struct EnumNames<MissionMethod> {
  static constexpr std::string_view kType = "MissionMethod";
  static constexpr std::pair<MissionMethod, std::string_view> kValues[] = {{MissionMethod::Global, "Global"},
                                                                           {MissionMethod::Single, "Single"}};
};

}  // namespace bw
