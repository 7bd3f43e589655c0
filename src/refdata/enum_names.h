// Name tables of the enumerations that table cells name by text. Each such enumeration
// specialises EnumNames beside its declaration:
//   template <>
//   struct EnumNames<BoostType> {
//     static constexpr std::string_view kType = "BoostType";
//     static constexpr std::pair<BoostType, std::string_view> kValues[] = {{BoostType::Boost_x2, "Boost_x2"},
//     ...};
//   };
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/text/number_text.h"

namespace bw {

template <typename E>
struct EnumNames;

template <typename E>
concept TableEnum = std::is_enum_v<E> && requires {
  { EnumNames<E>::kType } -> std::convertible_to<std::string_view>;
  std::size(EnumNames<E>::kValues);
};

namespace enum_names_detail {

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace enum_names_detail

// The value a text names: a value's name in any letter case, or the decimal number of a
// declared value. Part of a name, or a number that no value has, names nothing.
template <TableEnum E>
std::optional<E> ParseEnumName(std::string_view text) {
  for (const auto& [value, name] : EnumNames<E>::kValues)
    if (enum_names_detail::EqualsIgnoreCase(name, text)) return value;
  int64_t number = 0;
  if (!engine::TryParseInt64(text, number)) return std::nullopt;
  for (const auto& [value, name] : EnumNames<E>::kValues)
    if (static_cast<int64_t>(value) == number) return value;
  return std::nullopt;
}

// The declared name of a value; the empty text for a value outside the table.
template <TableEnum E>
constexpr std::string_view EnumName(E value) {
  for (const auto& [v, name] : EnumNames<E>::kValues)
    if (v == value) return name;
  return {};
}

}  // namespace bw
