/*
 * Asks for a rating and closes on either answer. The handlers bound in InitMsg use the buttons
 * found in InitCtrl, so the lookup has to come first, and ClearMsg drops them again.
 */
#include "ui/rate_window.h"

#include "core/util.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "features/rate_mgr.h"

namespace bw {

void RateWindow::InitCtrl() {
  btnYes = Util::GetChildControl<engine::Button>(&gameObject(), "Root/BG/btnYes");
  btnNo = Util::GetChildControl<engine::Button>(&gameObject(), "Root/BG/btnNo");
}

void RateWindow::InitMsg() {
  buttons_.Add(btnYes, [this] { OnYesClick(); });
  buttons_.Add(btnNo, [this] { OnNoClick(); });
}

void RateWindow::ClearMsg() { buttons_.Clear(); }

void RateWindow::OnYesClick() {
  // RateMgr takes over the rating; this window does not wait for an outcome.
  RateMgr::Instance().ShowRate();
  WindowMgr::Instance().CloseWindow<RateWindow>();
}

void RateWindow::OnNoClick() { WindowMgr::Instance().CloseWindow<RateWindow>(); }

}  // namespace bw
