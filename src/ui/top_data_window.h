// The currency bar at the top of the main screen: cash, diamonds and stars
// with their "add" buttons, a close button that another window can borrow,
// and the coins that fly from a reward to their counter.
#pragma once

#include <string>
#include <string_view>

#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "engine/math/vector3.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class TopDataWindow : public BaseWindowWrapper<TopDataWindow> {
 public:
  engine::Text* txtCurrency = nullptr;
  engine::Text* txtDiamond = nullptr;
  engine::Text* txtStar = nullptr;
  // Where flying pieces land; the star counter's text node stands for its icon.
  engine::Transform* imgCoin = nullptr;
  engine::Transform* imgDiamond = nullptr;
  engine::Transform* imgStar = nullptr;
  engine::Button* btnAddMoney = nullptr;
  engine::Button* btnAddDiamond = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Button* btnSetting = nullptr;  // the gear, bound to OnSettingClick
  std::string closeWindowName;           // the window btnClose closes

  void InitCtrl() override;
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  // The three counters as the player's currencies stand now.
  void RefreshCurrency();
  void OnMoneyClick();
  void OnDiamondClick();
  void OnCloseClick();
  void OnSettingClick();
  // [window name]: btnClose appears and closes that window.
  void ShowTopClose(Payload objs);
  // [CurrencyType, start position, count]: that many pieces fly to the counter.
  void ShowFlyCoin(Payload objs);
  void ShowFlyEffect(engine::Vector3 start, engine::Transform* target, int32_t count,
                     std::string_view sprite);

 private:
  void OnCurrencyChange(Payload) { RefreshCurrency(); }

  MsgSubscriptions subs_;
  ButtonBindings buttons_;
};

}  // namespace bw
