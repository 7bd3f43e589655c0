/*
 * Ties the CEO column's visibility and its button to whether the CEO window exists.
 */
#include "ui/ceo_panel_proxy.h"

#include "core/util.h"
#include "engine/ui/button.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/window_mgr.h"

namespace bw {

namespace {
constexpr const char* kCEOWindow = "CEOWindow";
}

CEOPanelProxy::CEOPanelProxy(engine::GameObject* go) : ItemGO(go) {
  rectTr = go ? go->GetComponent<engine::RectTransform>() : nullptr;
  gridLayout = go ? go->GetComponent<engine::GridLayoutGroup>() : nullptr;
  btnCEO = Util::GetChildControl<engine::Button>(go, "CEO/BtnTip");
}

// Pair each call with ClearData: the bindings append, so a repeated call would add another
// listener to the button.
void CEOPanelProxy::SetData() {
  buttons_.AddWindow(btnCEO, kCEOWindow);
  Util::SetExpandActive(ItemGO, WindowMgr::HasWindow(kCEOWindow));
}

void CEOPanelProxy::ClearData() {
  buttons_.Clear();
  Util::SetExpandActive(ItemGO, false);
}

}  // namespace bw
