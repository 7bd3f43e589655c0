/*
 * Shows the remaining time of one bonus, chosen by FLyType. The badge keeps no countdown of its
 * own: each Refresh asks BoostMgr for the seconds left, so it can be called at any interval.
 */
#include "ui/time_progress_view.h"

#include "core/util.h"
#include "economy/boost_mgr.h"
#include "economy/tool_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bw {

TimeProgressView::TimeProgressView(engine::GameObject* go, FlyRewardType type) : ItemGO(go), FLyType(type) {
  imgIcon = Util::GetChildControl<engine::Image>(go, "Icon");
  txtTime = Util::GetChildControl<engine::Text>(go, "BtnCeo/Text");
  Util::SetExpandActive(ItemGO, false);
}

void TimeProgressView::Show(bool on) {
  IsShow = on;
  // The text is set before the badge appears, so it does not open with an old time.
  Refresh();
  Util::SetExpandActive(ItemGO, on);
}

void TimeProgressView::Refresh() {
  int32_t seconds = 0;
  if (FLyType == FlyRewardType::AutoCollect) seconds = BoostMgr::Instance().GetCollectTime();
  if (FLyType == FlyRewardType::Boost) seconds = BoostMgr::Instance().GetSpeedTime();
  if (txtTime) txtTime->SetText(ToolMgr::GetTimeDesc(static_cast<float>(seconds), true));
}

}  // namespace bw
