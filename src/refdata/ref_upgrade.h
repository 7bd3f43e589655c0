// A research row; WorldID 0 applies to every factory, 99 + f to factory f.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/profit_type.h"
#include "refdata/ref_row.h"
#include "refdata/upgrade_type.h"

namespace bw {

// Rows sit in cacheMap under Index, so GetRef takes an Index and not a WorldID.
class RefUpgrade : public RefRow<RefUpgrade> {
 public:
  static constexpr std::string_view kClassName = "RefUpgrade";

  int32_t Index = 0;
  int32_t WorldID = 0;
  bw::UpgradeType UpgradeType = bw::UpgradeType{};
  std::string Name;
  std::string Icon;
  std::string Desc;
  // Together with Max this has a value rule of at least 1; a cell of 0 is read as 1.
  int32_t BaseCost = 0;
  // Must lie above 0; a cell of 0 is read as 0.01.
  float Profit = 0;
  bw::ProfitType ProfitType = bw::ProfitType{};
  int32_t Max = 0;
  float GrindRate = 0;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
