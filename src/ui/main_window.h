// The heads-up layer over the factory: the top and bottom panels, the
// tutorial hand with its text, and the full-screen input catcher behind the
// panels that turns taps and drags on the screen into presses of the scene's
// buttons, taps on products and camera moves.
#pragma once

#include <memory>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "engine/ui/event_trigger.h"
#include "ui/base_window_wrapper.h"
#include "ui/bottom_panel_proxy.h"
#include "ui/fly_reward_proxy.h"
#include "ui/top_panel_proxy.h"

namespace bw::engine {
class GameObject;
class Transform;
struct PointerEventData;
}  // namespace bw::engine

namespace bw {

class MainWindow : public BaseWindowWrapper<MainWindow> {
 public:
  // Where the hand points during the tap-a-product step: the arm.
  static constexpr engine::Vector3 kArmGuidePos{0.0f, 1.2f, -1.4f};

  bool isShowBtn = false;  // the panels are shown for the current guide step
  std::unique_ptr<TopPanelProxy> topPanelProxy;
  std::unique_ptr<BottomPanelProxy> bottomPanelProxy;
  std::unique_ptr<FlyRewardProxy> flyRewardProxy;
  engine::EventTrigger* imgCtrl = nullptr;
  // The scene button held down through the catcher. World buttons live as long
  // as the factory scene, which outlives any press.
  engine::GameObject* curButton = nullptr;
  engine::GameObject* tipTextGo = nullptr;
  engine::Transform* guideTran = nullptr;

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;
  void Update() override;

  // Panels hidden during guide steps 0 and 1; decided once per opening.
  void ShowBtn();
  void OnShowButton(Payload objs);
  // The hand and its text for the current guide step.
  void OnGuide(Payload objs = {});
  void OnFlyRewardClick(Payload objs = {});

  void OnPointerDown(engine::PointerEventData& data);
  void OnPointUp(engine::PointerEventData& data);
  void OnPointerClick(engine::PointerEventData& data);
  void OnDrag(engine::PointerEventData& data);

 private:
  void ShowPanels(bool show);
  void ShowGuide(bool hand, bool text);
  void PlaceHandOnCollect();

  MsgSubscriptions subs_;
  engine::EventTrigger::Callback::Id downListener_ = 0, upListener_ = 0, clickListener_ = 0,
                                     dragListener_ = 0;
};

}  // namespace bw
