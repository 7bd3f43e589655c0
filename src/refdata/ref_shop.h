// A shop item: a time warp paying Value seconds of income, or a boost of the RefBoost row Value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "refdata/item_type.h"
#include "refdata/ref_row.h"
#include "refdata/un_lock_type.h"

namespace bw {

class RefShop : public RefRow<RefShop> {
 public:
  static constexpr std::string_view kClassName = "RefShop";

  int32_t ItemId = 0;
  bw::UnLockType UnLockType = bw::UnLockType{};
  bw::ItemType ItemType = bw::ItemType{};
  int32_t Param = 0;
  int32_t Value = 0;
  std::string Desc;

  std::string_view GetFirstKeyName() const override { return "ItemId"; }
  void LoadByLine(const TableCells& _value, int _line) override;
};

}  // namespace bw
