/*
 * Shows one boost on sale, found through the shop item's Value.
 */
#include "ui/boost_view.h"

#include "economy/boost_mgr.h"
#include "engine/log/debug.h"
#include "engine/text/number_format.h"
#include "engine/text/number_text.h"
#include "features/shop_item_info.h"
#include "refdata/ref_boost.h"
#include "refdata/ref_shop.h"
#include "ui/ui_util.h"

namespace bw {

void BoostView::SetData(ShopItemInfo* item) {
  GroupItemView::SetData(item);
  boostInfo = BoostMgr::Instance().GetInfo(item->refShop->Value);
  if (boostInfo)
    Refresh();
  else
    engine::Debug::LogError("BoostInfo is null!");
}

// Reads boostInfo unchecked, so it needs an earlier SetData that found the boost; a failed lookup
// there logs an error and skips this call.
void BoostView::Refresh() {
  UiUtil::SetPlainText(txtMul, "x" + engine::FormatGeneral7(boostInfo->refBoost->Multiple));
  UiUtil::SetText(txtTitle, info->refShop->Desc);
  UiUtil::SetPlainText(txtCost, engine::ToText(info->refShop->Param));
}

}  // namespace bw
