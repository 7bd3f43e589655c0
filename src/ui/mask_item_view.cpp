#include "ui/mask_item_view.h"

#include "engine/scene/game_object.h"

namespace bw {

void MaskItemView::SetData(engine::GameObject* window) {
  if (!ItemGO || !window) return;
  engine::Transform& mask = ItemGO->transform();
  ItemGO->SetLayer(window->layer());
  ItemGO->SetName("Mask");
  mask.SetParent(window->transform().parent(), false);
  // Out of the way first, so the window's index is where the mask belongs.
  mask.SetAsLastSibling();
  mask.SetSiblingIndex(window->transform().GetSiblingIndex());
  State = UIMaskState::Use;
  ItemGO->SetActive(true);
}

void MaskItemView::ClearData() {
  State = UIMaskState::None;
  if (ItemGO) ItemGO->SetActive(false);
}

}  // namespace bw
