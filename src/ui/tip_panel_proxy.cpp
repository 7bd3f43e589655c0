/*
 * Turns ShowTip messages into buttons in a column, reusing idle buttons before it makes new ones.
 * SetData subscribes and ClearData unsubscribes; the buttons stay in the list between uses. Each
 * button calls RefreshHeight after a tap, so the column shrinks as well as grows.
 */
#include "ui/tip_panel_proxy.h"

#include <algorithm>
#include <string>

#include "core/util.h"
#include "engine/log/debug.h"
#include "engine/resources/resources.h"
#include "engine/scene/game_object.h"
#include "engine/template/object_template.h"
#include "engine/text/number_text.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "features/tip_info.h"
#include "ui/ui_util.h"

namespace bw {

namespace {
constexpr const char* kTipTemplate = "ui/Prefab/TipBtn";
}

TipPanelProxy::TipPanelProxy(engine::GameObject* go) : ItemGO(go) {
  if (!go) return;
  rectTr = go->GetComponent<engine::RectTransform>();
  gridLayout = go->GetComponent<engine::GridLayoutGroup>();
}

void TipPanelProxy::SetData() {
  RefreshHeight();
  subs_.Add<&TipPanelProxy::ShowTip>(SendType::ShowTip, this);
  Util::SetExpandActive(ItemGO, true);
}

void TipPanelProxy::ClearData() { subs_.Clear(); }

void TipPanelProxy::ShowTip(Payload objs) {
  std::optional<TipInfo*> tip = PayloadArg<TipInfo*>(objs, 0, "TipPanelProxy.ShowTip");
  if (!tip || !*tip) return;
  if (TipBtnView* button = GetIdleBtn()) button->Show(*tip);
  RefreshHeight();
}

TipBtnView* TipPanelProxy::GetIdleBtn() {
  // Searched from the back: with buttons 1 and 3 idle, button 3 is taken.
  auto idle = std::find_if(tipList.rbegin(), tipList.rend(), [](const auto& b) { return !b->isShow; });
  if (idle != tipList.rend()) return idle->get();
  auto buttonTemplate = engine::Resources::Load<engine::ObjectTemplate>(kTipTemplate);
  if (!buttonTemplate || !ItemGO) {
    engine::Debug::LogError(std::string("TipPanelProxy: no tip button to copy (") + kTipTemplate + ")");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*buttonTemplate, &ItemGO->transform());
  // Numbered in the order made, so each button has a path of its own.
  copy->SetName("tip" + engine::ToText(static_cast<int32_t>(tipList.size() + 1)));
  copy->SetActive(false);
  // The click handler holds the view's address, so the list stores pointers: growing it moves the
  // pointers, not the views.
  tipList.push_back(std::make_unique<TipBtnView>(copy, this));
  return tipList.back().get();
}

void TipPanelProxy::RefreshHeight() {
  const auto shown = static_cast<int32_t>(
      std::count_if(tipList.begin(), tipList.end(), [](const auto& b) { return b->isShow; }));
  // showCount starts at -1, so the first call sets a height even with no button shown; later calls
  // resize only when the count changes.
  if (shown == showCount) return;
  showCount = shown;
  UiUtil::SetColumnHeight(rectTr, gridLayout, shown);
}

}  // namespace bw
