// The shop's time warps, one card each.
#pragma once

#include "ui/shop_group_view.h"

namespace bw {

class TimeWarpGroup : public ShopGroupView {
 public:
  explicit TimeWarpGroup(engine::GameObject* go) : ShopGroupView(go, "ShopTimeWarpItem") {}
  void Refresh() override;
};

}  // namespace bw
