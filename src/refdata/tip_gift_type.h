// Gift tip kinds: a random cash gift or a treasure chest.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

enum class TipGiftType : int32_t { None = 0, Cash = 1, GoldProduct = 2 };

template <>
struct EnumNames<TipGiftType> {
  static constexpr std::string_view kType = "TipGiftType";
  static constexpr std::pair<TipGiftType, std::string_view> kValues[] = {
      {TipGiftType::None, "None"}, {TipGiftType::Cash, "Cash"}, {TipGiftType::GoldProduct, "GoldProduct"}};
};

}  // namespace bw
