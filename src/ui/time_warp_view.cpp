/*
 * Fills a time-warp card from its shop row, working out the payout from the income at the moment
 * of each Refresh.
 */
#include "ui/time_warp_view.h"

#include "economy/factory_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/text/number_text.h"
#include "features/shop_item_info.h"
#include "refdata/ref_shop.h"
#include "ui/ui_util.h"

namespace bw {

void TimeWarpView::SetData(ShopItemInfo* item) {
  // Runs first, because Refresh reads the base class's info.
  GroupItemView::SetData(item);
  Refresh();
}

void TimeWarpView::Refresh() {
  UiUtil::SetText(txtMul, info->refShop->Desc);
  // An income of 50 per second and a Value of 100 show 5000.
  const double pays = FactoryMgr::Instance().TotalPerSecondIncome * info->refShop->Value;
  UiUtil::SetPlainText(txtTitle, ToolMgr::ACNum(pays, false, 3));
  UiUtil::SetPlainText(txtCost, engine::ToText(info->refShop->Param));
}

}  // namespace bw
