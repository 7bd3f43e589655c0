// A boost card: the boost's multiplier, its duration and its price.
#pragma once

#include "ui/group_item_view.h"

namespace bw {

class BoostInfo;

class BoostView : public GroupItemView {
 public:
  using GroupItemView::GroupItemView;

  BoostInfo* boostInfo = nullptr;

  void SetData(ShopItemInfo* item) override;
  void Refresh() override;
};

}  // namespace bw
