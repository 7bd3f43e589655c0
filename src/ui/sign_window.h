// The daily sign-in calendar: one cell per day of the run, the next day
// claimable once a new calendar day has come. At start-up it offers itself
// once, after the new-floor announcements and the offline window.
#pragma once

#include <memory>
#include <vector>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"
#include "ui/sign_item_view.h"

namespace bw::engine {
class Button;
class GameObject;
class Transform;
}  // namespace bw::engine

namespace bw {

class SignWindow : public BaseWindowWrapper<SignWindow> {
 public:
  // The template of one day cell, the one the hidden cell was made from.
  static constexpr const char* kDayTemplate = "ui/Prefab/SignDay";

  std::vector<std::unique_ptr<SignItemView>> signProxyList;
  engine::GameObject* dayPrefab = nullptr;
  engine::Transform* transListParent = nullptr;
  engine::Button* btnClose = nullptr;

  // Start-up: with a day to claim and the guide finished, the window is due;
  // it shows once no other start-up pop-up is open or waiting.
  static void OfferAtStartUp();
  // Shows the due window once the announcements and the offline offer are answered.
  static void ShowWaiting();

  void InitCtrl() override;
  // The days' states are read again first: a calendar day may have passed since the last look.
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void RefreshList();
  void OnCloseClick();

 private:
  void OnSignDayChange(Payload) { RefreshList(); }

  static inline bool due_ = false;
  ButtonBindings buttons_;
  MsgSubscriptions subs_;
};

}  // namespace bw
