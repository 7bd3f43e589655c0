// The shop: a scrolled column with the time-warp group over the boost group,
// bought for diamonds. It borrows the currency bar's close button.
#pragma once

#include <memory>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/base_window_wrapper.h"
#include "ui/boost_group.h"
#include "ui/time_warp_group.h"

namespace bw::engine {
class GameObject;
class RectTransform;
}  // namespace bw::engine

namespace bw {

class ShopWindow : public BaseWindowWrapper<ShopWindow> {
 public:
  engine::RectTransform* groupParent = nullptr;
  std::unique_ptr<TimeWarpGroup> timeWarpGroup;
  std::unique_ptr<BoostGroup> boostGroup;
  engine::GameObject* timeWarpGO = nullptr;
  engine::GameObject* boostGO = nullptr;

  void InitCtrl() override;
  // Back at the top of the list, with every card as the models stand now.
  void OnPreOpen() override;
  void OnOpen() override;
  void InitMsg() override;
  void ClearMsg() override;
  void RefreshList();

 private:
  void OnListChange(Payload) { RefreshList(); }
  // The scrolled content exactly as tall as the groups it holds.
  void FitContent();

  MsgSubscriptions subs_;
};

}  // namespace bw
