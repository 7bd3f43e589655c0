// The main screen's top panel: the spin, boost and new-floor buttons and the
// left column of bonus timers, the CEO button and the sign-in calendar.
#pragma once

#include <memory>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/button_bindings.h"
#include "ui/ceo_panel_proxy.h"
#include "ui/sign_panel_proxy.h"
#include "ui/time_panel_proxy.h"

namespace bw::engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class TopPanelProxy {
 public:
  explicit TopPanelProxy(engine::GameObject* go);

  engine::GameObject* ItemGO = nullptr;
  engine::Transform* Trans = nullptr;
  engine::Button* btnSpin = nullptr;
  engine::Button* btnNewFloor = nullptr;
  engine::Text* txtMultiple = nullptr;
  engine::Button* btnMultiple = nullptr;
  std::unique_ptr<CEOPanelProxy> ceoPanelProxy;
  std::unique_ptr<TimePanelProxy> timePanelProxy;
  std::unique_ptr<SignPanelProxy> signPanelProxy;

  void OnOpen();
  void OnClose();
  void Update(float deltaTime);
  void ShowBtn(bool show);

  // btnNewFloor shows only while the next floor is affordable and off screen.
  void RefreshNewFloorTip();
  void OnBtnNewFloorClick();
  void RefreshBoost();

 private:
  // btnMultiple opens the shop, so it shows only while the game ships one.
  void ShowMultiple(bool show);
  void OnRefreshNewFloorTip(Payload) { RefreshNewFloorTip(); }
  void OnRefreshBoost(Payload) { RefreshBoost(); }
  void OnShowTopPanel(Payload) { ShowBtn(true); }
  void OnHideTopPanel(Payload) { ShowBtn(false); }

  ButtonBindings buttons_;
  MsgSubscriptions subs_;
};

}  // namespace bw
