/*
 * Finds one shop card's controls by path and ties its buy button to the shop action. SetData
 * stores the item and shows the card, and a press buys the item stored at that moment, so the one
 * listener serves each later item too.
 */
#include "ui/group_item_view.h"

#include "actions/shop_actions.h"
#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/shop_item_info.h"
#include "refdata/ref_shop.h"
#include "ui/panel_controls.h"
#include "ui/ui_util.h"

namespace bw {

// With a null root the controls stay null and no listener is added.
GroupItemView::GroupItemView(engine::GameObject* go) : ItemGO(go) {
  if (!go) return;
  Trans = &go->transform();
  txtTitle = Util::GetChildControl<engine::Text>(go, "BG/txtCount");
  imgIcon = Util::GetChildControl<engine::Image>(go, "BG/bg/icon (1)");
  txtMul = Util::GetChildControl<engine::Text>(go, "BG/bg/txtMul");
  button = Util::GetChildControl<engine::Button>(go, "BG/btnBuy");
  txtCost = Util::GetChildControl<engine::Text>(go, "BG/btnBuy/txtCount");
  // The card lives as long as its button: both go with the window.
  if (button) button->onClick.AddListener([this] { OnClick(); });
}

void GroupItemView::SetData(ShopItemInfo* item) {
  info = item;
  ShowControl(ItemGO, true);
}

// info keeps its item while the card is hidden; the next SetData replaces it.
void GroupItemView::Clear() { ShowControl(ItemGO, false); }

void GroupItemView::OnClick() {
  if (info) UiUtil::ShowRefusal(actions::BuyShopItem(info->refShop->ItemId, Trans->position()));
}

}  // namespace bw
