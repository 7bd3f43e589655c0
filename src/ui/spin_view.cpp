/*
 * Draws one prize slot of the wheel. SetData turns the slot to the angle the window worked out,
 * picks icon and amount by reward type, and then shows the slot. The row is borrowed, and
 * StartSpin later reads it together with the angle to find where the wheel must stop.
 */
#include "ui/spin_view.h"

#include "core/util.h"
#include "economy/tool_mgr.h"
#include "engine/scene/game_object.h"
#include "engine/text/number_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "features/spin_info.h"
#include "refdata/ref_spin.h"
#include "ui/ui_util.h"

namespace bw {

SpinView::SpinView(engine::GameObject* go) : ItemGO(go) {
  imgIcon = Util::GetChildControl<engine::Image>(go, "Image");
  txtCount = Util::GetChildControl<engine::Text>(go, "Text");
}

void SpinView::SetData(const SpinInfo* info, float slotAngle) {
  spinInfo = info;
  angle = slotAngle;
  // Only the z axis turns; in a wheel of 8 rows the slot at position 2 gets -90 degrees.
  ItemGO->transform().SetLocalEulerAngles({0.0f, 0.0f, angle});
  switch (info->refSpin->RewardType) {
    case RewardType::Diamond:
      UiUtil::SetSprite(imgIcon, "diamond_11", "UI");
      UiUtil::SetPlainText(txtCount, engine::ToText(info->GetRewardValue()));
      break;
    case RewardType::Coin:
      UiUtil::SetSprite(imgIcon, "coin_02", "UI");
      UiUtil::SetPlainText(txtCount, ToolMgr::ACNum(info->GetRewardValue(), false, 3));
      break;
    case RewardType::Item:
      break;
  }
  // An earlier Clear may have hidden the slot, so filling it also shows it.
  ItemGO->SetActive(true);
}

void SpinView::Clear() { ItemGO->SetActive(false); }

}  // namespace bw
