// The top panel's tip column: a round button for each gift or hint on offer,
// the column exactly as tall as the buttons shown.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/tip_btn_view.h"

namespace bw::engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
}  // namespace bw::engine

namespace bw {

class TipPanelProxy {
 public:
  explicit TipPanelProxy(engine::GameObject* go);

  engine::GameObject* ItemGO = nullptr;
  engine::RectTransform* rectTr = nullptr;
  engine::GridLayoutGroup* gridLayout = nullptr;
  std::vector<std::unique_ptr<TipBtnView>> tipList;
  int32_t showCount = -1;  // buttons shown at the last resize

  // Shows the column and starts listening for tips.
  void SetData();
  void ClearData();
  void ShowTip(Payload objs);
  void RefreshHeight();

 private:
  // An idle button, the last one, or a new one from the button template.
  TipBtnView* GetIdleBtn();

  MsgSubscriptions subs_;
};

}  // namespace bw
