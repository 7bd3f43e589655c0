#include "ui/sign_panel_proxy.h"

#include "core/util.h"
#include "engine/ui/button.h"
#include "features/sign_mgr.h"
#include "ui/window_mgr.h"

namespace bw {

namespace {
constexpr const char* kSignWindow = "SignWindow";
}

SignPanelProxy::SignPanelProxy(engine::GameObject* go) : ItemGO(go) {
  btnSign = Util::GetChildControl<engine::Button>(go, "BtnTip");
}

void SignPanelProxy::SetData() {
  buttons_.AddWindow(btnSign, kSignWindow);
  subs_.Add<&SignPanelProxy::OnRefresh>(SendType::SignDayChange, this);
  subs_.Add<&SignPanelProxy::OnSecond>(SendType::RefreshSecondTime, this);
  Refresh();
}

void SignPanelProxy::ClearData() {
  buttons_.Clear();
  subs_.Clear();
  Util::SetExpandActive(ItemGO, false);
}

// The game's own daily message does not come on a first run's second day, so
// the proxy watches the calendar itself, once a second.
void SignPanelProxy::OnSecond(Payload) {
  if (engine::DateTime::Today() != checkedDay_) Refresh();
}

void SignPanelProxy::Refresh() {
  checkedDay_ = engine::DateTime::Today();
  Util::SetExpandActive(ItemGO, WindowMgr::HasWindow(kSignWindow) && SignMgr::Instance().HasCanSign());
}

}  // namespace bw
