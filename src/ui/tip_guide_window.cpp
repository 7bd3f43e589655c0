/*
 * Shows one hint and lets its button lead to the window the hint is about. SetData must come
 * before the opening, as Refresh reads the held tip and only logs an error without one.
 */
#include "ui/tip_guide_window.h"

#include <string_view>

#include "engine/log/debug.h"
#include "engine/scene/game_object.h"
#include "features/tip_guide_info.h"
#include "ui/ui_util.h"

namespace bw {

void TipGuideWindow::SetData(TipInfo* tip) {
  // This check is what makes the casts to TipGuideInfo below valid.
  if (!tip || tip->tipType != TipType::Guide) {
    engine::Debug::LogError("tipGuideInfo cant be null");
    return;
  }
  TakeTip(tip);
}

void TipGuideWindow::InitCtrl() {
  TipInfoWindow::InitCtrl();
  txtDesc = Util::GetChildControl<engine::Text>(&gameObject(), "Root/BG/txtDesc");
}

void TipGuideWindow::Refresh() {
  if (!tipInfo) {
    engine::Debug::LogError("TipGuideInfo is null!");
    return;
  }
  const auto& hint = static_cast<const TipGuideInfo&>(*tipInfo);
  UiUtil::SetText(txtDesc, hint.refTipGuide->Desc);
  UiUtil::SetSprite(imgIcon, hint.GetIconStr(false, 0), "UI");
  const TipGuideType type = hint.refTipGuide->TipGuideType;
  const bool leadsOn =
      type == TipGuideType::Research || type == TipGuideType::Shop || type == TipGuideType::Spin;
  UiUtil::SetText(txtBtn, leadsOn ? "GO" : "OK");
}

void TipGuideWindow::OnOKClick() {
  // The target is read before CloseWindow, because closing recycles the tip and nulls tipInfo.
  const std::string_view target =
      tipInfo ? static_cast<const TipGuideInfo&>(*tipInfo).TargetWindow() : std::string_view();
  if (!target.empty()) WindowMgr::Instance().OpenWindow(target);
  CloseWindow();
}

}  // namespace bw
