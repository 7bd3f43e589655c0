// The shop's boosts, one card each.
#pragma once

#include "ui/shop_group_view.h"

namespace bw {

class BoostGroup : public ShopGroupView {
 public:
  explicit BoostGroup(engine::GameObject* go) : ShopGroupView(go, "ShopBoostItem") {}
  void Refresh() override;
};

}  // namespace bw
