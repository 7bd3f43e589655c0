// A hint tip pointing to a feature; Time is its cool-down in seconds.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/ref_row.h"
#include "refdata/tip_guide_type.h"
#include "refdata/tip_guild_show_type.h"

namespace bw {

class RefTipGuide : public RefRow<RefTipGuide> {
 public:
  static constexpr std::string_view kClassName = "RefTipGuide";

  int32_t Index = 0;
  bw::TipGuideType TipGuideType = bw::TipGuideType{};
  std::string IconStr;
  std::string Desc;
  bw::TipGuildShowType TipGuildShowType = bw::TipGuildShowType{};
  float Time = 0;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
