// The flying bonus's offer: free cash, the double-speed boost or auto-collect,
// each for a watched rewarded ad. Closing it declines the offer.
#pragma once

#include "economy/fly_reward_type.h"
#include "engine/math/vector3.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class Image;
class Text;
class Transform;
}  // namespace bw::engine

namespace bw {

class FlyRewardWindow : public BaseWindowWrapper<FlyRewardWindow> {
 public:
  static constexpr float kPopTime = 0.3f;  // the panel grows from nothing

  engine::Transform* bg = nullptr;
  engine::Button* btnClose = nullptr;
  engine::Text* txtTitle = nullptr;
  engine::Image* imgIcon = nullptr;
  engine::Text* txtDesc = nullptr;
  engine::Text* txtReward = nullptr;
  engine::Button* btnCollect = nullptr;
  engine::Button* btnBoost = nullptr;
  engine::Button* btnAutoCollect = nullptr;
  double reward = 0.0;
  FlyRewardType curRewardType = FlyRewardType::Coin;

  // Shows the offer; an open new-floor announcement is confirmed, so the offer is in front.
  void OpenWindow(FlyRewardType type, double _reward);

  void InitCtrl() override;
  void InitMsg() override;
  void ClearMsg() override;
  void OnPreOpen() override;
  void OnOpen() override;

  void OnCloseClick();
  // The three reward buttons share it; without an ad ready the toast says so and the window stays.
  void OnAdClick();

 private:
  void SuccessAD();
  engine::Vector3 FlyFrom() const;

  ButtonBindings buttons_;
};

}  // namespace bw
