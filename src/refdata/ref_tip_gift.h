// A gift tip: a random cash gift or a treasure chest.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/ref_row.h"
#include "refdata/tip_gift_type.h"

namespace bw {

class RefTipGift : public RefRow<RefTipGift> {
 public:
  static constexpr std::string_view kClassName = "RefTipGift";

  int32_t Index = 0;
  bw::TipGiftType TipGiftType = bw::TipGiftType{};
  std::string Desc;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
