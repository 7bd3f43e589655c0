// A time-warp card: the cash the warp pays at the current income, its
// duration and its price.
#pragma once

#include "ui/group_item_view.h"

namespace bw {

class TimeWarpView : public GroupItemView {
 public:
  using GroupItemView::GroupItemView;

  void SetData(ShopItemInfo* item) override;
  void Refresh() override;
};

}  // namespace bw
