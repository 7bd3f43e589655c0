/*
 * Keeps the column of bonus timers in step with the running bonuses. Messages that switch a bonus
 * on or off reach ShowTimer, which shows or hides the matching badge and then resizes the column.
 * Separately, Update redraws the badges at a fixed interval while the column is active. SetData
 * and ClearData bracket the time in which messages are received.
 */
#include "ui/time_panel_proxy.h"

#include <algorithm>

#include "core/util.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/ui_util.h"

namespace bw {

TimePanelProxy::TimePanelProxy(engine::GameObject* go) : ItemGO(go) {
  // Without an object the proxy stays empty: viewList has no badges, and Update returns at its
  // first test.
  if (!go) return;
  Trans = &go->transform();
  rectTr = go->GetComponent<engine::RectTransform>();
  gridLayout = go->GetComponent<engine::GridLayoutGroup>();
  viewList.push_back(std::make_unique<TimeProgressView>(
      Util::GetChildControl<engine::GameObject>(go, "AutoCollect"), FlyRewardType::AutoCollect));
  viewList.push_back(std::make_unique<TimeProgressView>(
      Util::GetChildControl<engine::GameObject>(go, "Boost"), FlyRewardType::Boost));
  go->SetActive(false);
}

void TimePanelProxy::SetData() {
  // Sized before it is shown. activeCount starts at -1, so the first call sets the height even
  // when no badge is visible.
  RefreshHeight();
  subs_.Add<&TimePanelProxy::AutoCollectOpen>(SendType::AutoCollectOpen, this);
  subs_.Add<&TimePanelProxy::SpeedBoostOpen>(SendType::SpeedBoostOpen, this);
  Util::SetExpandActive(ItemGO, true);
}

void TimePanelProxy::ClearData() {
  subs_.Clear();
  Util::SetExpandActive(ItemGO, false);
}

void TimePanelProxy::Update(float deltaTime) {
  if (!ItemGO || !ItemGO->activeSelf()) return;
  curTime += deltaTime;
  if (curTime < refreshTime) return;
  // The time over the interval is dropped: frames of 0.4 s reach 1.2 on the third, and counting
  // restarts from 0. No bonus time is lost, since the badges read what is left from BoostMgr.
  curTime = 0.0f;
  for (const auto& view : viewList) view->Refresh();
}

void TimePanelProxy::AutoCollectOpen(Payload objs) {
  ShowTimer(FlyRewardType::AutoCollect, objs, "TimePanelProxy.AutoCollectOpen");
}

void TimePanelProxy::SpeedBoostOpen(Payload objs) {
  ShowTimer(FlyRewardType::Boost, objs, "TimePanelProxy.SpeedBoostOpen");
}

void TimePanelProxy::ShowTimer(FlyRewardType type, Payload objs, const char* where) {
  std::optional<bool> on = PayloadArg<bool>(objs, 0, where);
  // Without a bool as first argument the message changes nothing; where tells PayloadArg which
  // handler asked.
  if (!on) return;
  if (TimeProgressView* view = GetTimerView(type)) view->Show(*on);
  // Has to follow Show, because the height is counted from the badges' IsShow flags.
  RefreshHeight();
}

TimeProgressView* TimePanelProxy::GetTimerView(FlyRewardType type) const {
  auto it =
      std::find_if(viewList.begin(), viewList.end(), [type](const auto& v) { return v->FLyType == type; });
  // Null when no badge has this type, as when the proxy was built without an object.
  return it == viewList.end() ? nullptr : it->get();
}

void TimePanelProxy::RefreshHeight() {
  const auto shown = static_cast<int32_t>(
      std::count_if(viewList.begin(), viewList.end(), [](const auto& v) { return v->IsShow; }));
  // A bonus switched on again while its badge is visible leaves the count unchanged, so the column
  // is not resized.
  if (shown == activeCount) return;
  activeCount = shown;
  UiUtil::SetColumnHeight(rectTr, gridLayout, shown);
}

}  // namespace bw
