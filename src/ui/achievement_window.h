// The achievement window: the current factory's achievements on a recycling
// list, and the panel that shows the profit a collection granted. Its OK
// button leaves the player an interstitial ad, as the ad pacing allows.
#pragma once

#include <cstdint>
#include <vector>

#include "actions/action_result.h"
#include "core/msg_subscriptions.h"
#include "core/payload.h"
#include "economy/factory_type.h"
#include "ui/achievement_view.h"
#include "ui/base_window_wrapper.h"
#include "ui/button_bindings.h"

namespace bw::engine {
class Button;
class GameObject;
class RecyclingList;
class ScrollRect;
class Text;
}  // namespace bw::engine

namespace bw {

class AchievementWindow : public BaseWindowWrapper<AchievementWindow> {
 public:
  engine::Button* btnClose = nullptr;
  engine::GameObject* achievementTemplate = nullptr;  // kept hidden
  engine::RecyclingList* circularScroll = nullptr;
  std::vector<AchievementData*> dataList;
  // dataList's texts, row for row.
  std::vector<AchievementRowTexts> rowTexts;
  engine::GameObject* completePanel = nullptr;
  engine::Text* txtTip = nullptr;
  engine::Button* btnOK = nullptr;
  engine::ScrollRect* SR = nullptr;

  // A row's collect button (and the console's): collects the achievement
  // `index` and, while the window is open, shows what it granted.
  static actions::ActionResult CollectByButton(int32_t index);

  void InitCtrl() override;
  // Draws the list before the window fades in; back to the top next frame.
  void OnPreOpen() override;
  void InitMsg() override;
  void ClearMsg() override;

  void ScrollCallBack(engine::GameObject* cell, int ID);
  void ShowComplete(FactoryType type, float profit);
  void OnOKClick();

 private:
  void OnCanComplete(Payload);

  ButtonBindings buttons_;
  MsgSubscriptions subs_;
  int cellCount_ = 0;
};

}  // namespace bw
