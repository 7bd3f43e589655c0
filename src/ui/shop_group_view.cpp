/*
 * Makes a shop group's cards and sizes the group around them. The header's RefreshCards drives the
 * work: it walks ItemsOf, asks NewCard for a card when viewList runs out, then hands the number
 * shown to FitHeight. The hidden item under "plane" lends new cards their parent and layer, while
 * the cards themselves are copied from the prefab named by cardPrefab_.
 */
#include "ui/shop_group_view.h"

#include "core/local_asset_mgr.h"
#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/text/number_text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "features/shop_mgr.h"
#include "ui/panel_controls.h"

namespace bw {

ShopGroupView::ShopGroupView(engine::GameObject* go, std::string_view cardPrefab)
    : ItemGO(go), cardPrefab_(cardPrefab) {
  txtTitle = Util::GetChildControl<engine::Text>(go, "title/Text");
  itemPrefab = Util::GetChildControl<engine::GameObject>(go, "plane/item");
  ShowControl(itemPrefab, false);
}

const std::vector<std::unique_ptr<ShopItemInfo>>& ShopGroupView::ItemsOf(ItemType kind) {
  return ShopMgr::Instance().GetTypeList(kind);
}

// On null RefreshCards stops adding cards, and the group is sized for those already filled.
engine::GameObject* ShopGroupView::NewCard(std::size_t place) const {
  if (!itemPrefab) return nullptr;
  LocalAssetMgr::TemplatePtr prefab = LocalAssetMgr::Load_UIPrefab(cardPrefab_);
  if (!prefab) return nullptr;
  engine::GameObject* card = engine::Instantiate(*prefab, itemPrefab->transform().parent());
  card->SetLayer(itemPrefab->layer());
  card->SetName("item" + engine::ToText(static_cast<int32_t>(place)));
  return card;
}

// The group has no layout of its own: its height is its title's plus the
// card column's, which the column's layout group lays out from the top.
void ShopGroupView::FitHeight(std::size_t cards) const {
  if (!itemPrefab || !ItemGO) return;
  engine::Transform* plane = itemPrefab->transform().parent();
  auto* column = plane->gameObject().GetComponent<engine::VerticalLayoutGroup>();
  auto* group = ItemGO->GetComponent<engine::RectTransform>();
  auto* planeRect = plane->gameObject().GetComponent<engine::RectTransform>();
  auto* card = itemPrefab->GetComponent<engine::RectTransform>();
  if (!column || !group || !planeRect || !card) return;
  const auto n = static_cast<float>(cards);
  const engine::RectOffset pad = column->padding();
  // Zero cards are a case apart, as the formula would still count the padding and take off one
  // spacing. Three cards of 120 with spacing 10 and padding 5 + 5 give 10 + 360 + 20 = 390.
  const float height =
      cards == 0 ? 0.0f : pad.top + pad.bottom + n * card->rect().height + (n - 1.0f) * column->spacing();
  // Taken before the plane is resized, while both heights still belong together: a group of 500
  // around a plane of 400 leaves 100 for the title, so with cards of 390 the group becomes 490.
  const float title = group->rect().height - planeRect->rect().height;
  planeRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
  group->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, title + height);
}

}  // namespace bw
