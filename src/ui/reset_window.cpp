/*
 * Offers one floor's move to its next stage in return for an ad. OpenWin hands the floor to Show,
 * which remembers it and writes the stage texts before opening the window. The ad button passes
 * the floor's id to the actions layer, and the window closes from the callback.
 */
#include "ui/reset_window.h"

#include "actions/floor_actions.h"
#include "core/util.h"
#include "economy/floor_info.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "refdata/ref_floor.h"
#include "ui/ui_util.h"

namespace bw {

void ResetWindow::OpenWin(FloorInfo& floor) {
  if (ResetWindow* window = Instance()) window->Show(floor);
}

void ResetWindow::InitCtrl() {
  engine::GameObject* go = &gameObject();
  btnClose = Util::GetChildControl<engine::Button>(go, "Root/BG/btnClose");
  btnAD = Util::GetChildControl<engine::Button>(go, "Root/BG/Buttons/btnAD");
  txtCurLevel = Util::GetChildControl<engine::Text>(go, "Root/BG/txtCurStage");
  txtNextLevel = Util::GetChildControl<engine::Text>(go, "Root/BG/BG/txtNextStage");
  txtIncome = Util::GetChildControl<engine::Text>(go, "Root/BG/BG/txtProfit/Text");
  btnIcon = Util::GetChildControl<engine::Image>(go, "Root/BG/BG/imgIcon");
}

void ResetWindow::InitMsg() {
  buttons_.Add(btnClose, [this] { CloseWindow(); });
  buttons_.Add(btnAD, [this] { OnAdClick(); });
}

void ResetWindow::ClearMsg() { buttons_.Clear(); }

void ResetWindow::Show(FloorInfo& floor) {
  // The floor is kept by pointer, not copied, so it must outlive its use by the ad button.
  info = &floor;
  const int32_t stage = floor.PrestigeLv();
  // At stage 2 the texts read "Stage 2 - MAX" and "Stage 3", and the medal is "ranking3", that of
  // the stage to come.
  UiUtil::SetTextFormatArgs(txtCurLevel, "Stage {0} - MAX", stage);
  UiUtil::SetTextFormatArgs(txtNextLevel, "Stage {0}", stage + 1);
  UiUtil::SetSprite(btnIcon, "ranking" + engine::ToText(stage + 1), "UI");
  WindowMgr::Instance().OpenWindow<ResetWindow>();
}

void ResetWindow::OnAdClick() {
  // Without a floor from Show there is nothing to reset.
  if (!info) return;
  // The callback captures nothing and asks WindowMgr for the window, because the player may have
  // closed it before the ad ended.
  actions::ResetFloor(info->RefFloor->FloorID, [] {
    if (WindowMgr::Instance().IsOpen(WindowMgr::ClassName<ResetWindow>()))
      WindowMgr::Instance().CloseWindow<ResetWindow>();
  });
}

}  // namespace bw
