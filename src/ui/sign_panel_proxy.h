// The top panel's calendar button: it opens the sign-in window and shows only
// while a day can be claimed, checked when the panel opens, after a claim and
// when a new calendar day begins.
#pragma once

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "engine/time/date_time.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
}  // namespace bw::engine

namespace bw {

class SignPanelProxy {
 public:
  explicit SignPanelProxy(engine::GameObject* go);

  engine::GameObject* ItemGO = nullptr;
  engine::Button* btnSign = nullptr;

  void SetData();
  void ClearData();
  void Refresh();

 private:
  void OnRefresh(Payload) { Refresh(); }
  void OnSecond(Payload);

  engine::DateTime checkedDay_;  // the calendar day of the last check
  ButtonBindings buttons_;
  MsgSubscriptions subs_;
};

}  // namespace bw
