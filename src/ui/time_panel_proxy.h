// The top panel's timer column: a badge per running bonus (auto-collect,
// double speed), the column exactly as tall as the badges shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "economy/fly_reward_type.h"
#include "ui/time_progress_view.h"

namespace bw::engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
class Transform;
}  // namespace bw::engine

namespace bw {

class TimePanelProxy {
 public:
  // Builds the two badges and hides the column.
  explicit TimePanelProxy(engine::GameObject* go);

  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;
  engine::RectTransform* rectTr = nullptr;
  engine::GridLayoutGroup* gridLayout = nullptr;
  float curTime = 0.0f;  // since the last refresh
  float refreshTime = 1.0f;
  std::vector<std::unique_ptr<TimeProgressView>> viewList;
  int32_t activeCount = -1;  // badges shown at the last resize

  void SetData();
  void ClearData();
  // Once per frame: every refreshTime seconds each badge counts down.
  void Update(float deltaTime);
  void AutoCollectOpen(Payload objs);
  void SpeedBoostOpen(Payload objs);
  TimeProgressView* GetTimerView(FlyRewardType type) const;
  void RefreshHeight();

 private:
  void ShowTimer(FlyRewardType type, Payload objs, const char* where);

  MsgSubscriptions subs_;
};

}  // namespace bw
