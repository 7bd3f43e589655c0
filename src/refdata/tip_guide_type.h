// The feature a hint tip points to.
#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "refdata/enum_names.h"

namespace bw {

// There is no empty kind: a RefTipGuide whose field was never loaded holds value 0, which is
// Upgrade.
enum class TipGuideType : int32_t {
  Upgrade = 0,
  Research = 1,
  Achievement = 2,
  Mission = 3,
  Farm = 4,
  Shop = 5,
  GoldItem = 6,
  Spin = 7
};

// Each name is a separate literal, so an enumerator added above needs a pair here too.
template <>
struct EnumNames<TipGuideType> {
  static constexpr std::string_view kType = "TipGuideType";
  static constexpr std::pair<TipGuideType, std::string_view> kValues[] = {
      {TipGuideType::Upgrade, "Upgrade"},
      {TipGuideType::Research, "Research"},
      {TipGuideType::Achievement, "Achievement"},
      {TipGuideType::Mission, "Mission"},
      {TipGuideType::Farm, "Farm"},
      {TipGuideType::Shop, "Shop"},
      {TipGuideType::GoldItem, "GoldItem"},
      {TipGuideType::Spin, "Spin"}};
};

}  // namespace bw
