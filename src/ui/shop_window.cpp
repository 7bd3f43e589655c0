/*
 * Runs the shop window's two card groups and keeps the scrolled content as tall as they are.
 * Opening the window, a used item and an unlocked item all lead to RefreshList, which refills both
 * groups and then calls FitContent. The subscriptions made in InitMsg last until ClearMsg.
 */
#include "ui/shop_window.h"

#include <string>

#include "core/send.h"
#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"

namespace bw {

void ShopWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  groupParent = Util::GetChildControl<engine::RectTransform>(go, "Root/Scroll/groups");
  timeWarpGO = Util::GetChildControl<engine::GameObject>(go, "Root/Scroll/groups/TimeWarp");
  boostGO = Util::GetChildControl<engine::GameObject>(go, "Root/Scroll/groups/Boost");
  timeWarpGroup = std::make_unique<TimeWarpGroup>(timeWarpGO);
  boostGroup = std::make_unique<BoostGroup>(boostGO);
}

void ShopWindow::OnPreOpen() {
  // A scroll position left from the last visit is reset before the lists are filled.
  if (groupParent) groupParent->SetAnchoredPosition({0.0f, 0.0f});
  RefreshList();
}

void ShopWindow::OnOpen() { Send::SendMsg(SendType::ShowTopClose, {std::string(className())}); }

void ShopWindow::InitMsg() {
  subs_.Add<&ShopWindow::OnListChange>(SendType::UseItemChange, this);
  subs_.Add<&ShopWindow::OnListChange>(SendType::UnLockItemSuccess, this);
}

void ShopWindow::ClearMsg() { subs_.Clear(); }

// The groups go first because each Refresh sets its group's height, which FitContent then adds up.
void ShopWindow::RefreshList() {
  timeWarpGroup->Refresh();
  boostGroup->Refresh();
  FitContent();
}

void ShopWindow::FitContent() {
  if (!groupParent) return;
  auto* layout = groupParent->gameObject().GetComponent<engine::VerticalLayoutGroup>();
  if (!layout) return;
  const engine::RectOffset pad = layout->padding();
  float height = pad.top + pad.bottom;
  int shown = 0;
  for (engine::GameObject* group : {timeWarpGO, boostGO}) {
    // A missing or inactive group adds neither height nor spacing.
    if (!group || !group->activeSelf()) continue;
    height += engine::RectTransform::Of(*group).rect().height;
    ++shown;
  }
  // Spacing lies only between groups: heights of 300 and 200 with padding 10 + 10 and spacing 20
  // make 540, while the first group alone makes 320.
  if (shown > 1) height += static_cast<float>(shown - 1) * layout->spacing();
  groupParent->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

}  // namespace bw
